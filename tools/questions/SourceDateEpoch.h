#pragma once

#include "jet/writer/Writer.h"

namespace quiz::questions {

// The moment SOURCE_DATE_EPOCH names (whole seconds since 1970 UTC), the time a repeatable build
// stamps its files with; none when it is unset or empty. Throws quiz::DataError when it holds
// anything but such a number.
jet::CreationTime sourceDateEpoch();

} // namespace quiz::questions
