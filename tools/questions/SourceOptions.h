#pragma once

#include "Call.h"
#include "FormatSniffer.h"
#include "ImportedQuestion.h"
#include "ImportedRows.h"

#include <optional>

namespace quiz::questions {

// How build and check read a source file, as the call says: --from, --encoding, --seed.
struct SourceOptions {
    std::optional<import::Format> from;   // nullopt: told by the file
    import::Encoding encoding = import::Encoding::Utf8;
    import::ImportOptions import;
};

// Throws UsageError for a value one of the options does not take.
SourceOptions sourceOptionsOf(const Call& call);

} // namespace quiz::questions
