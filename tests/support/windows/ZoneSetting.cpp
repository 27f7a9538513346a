#include "ZoneSetting.h"

#include <cstdlib>
#include <ctime>

namespace quiz::test::os {

void setZone(const std::optional<std::string>& zone)
{
    // An empty value removes the variable.
    ::_putenv_s("TZ", zone ? zone->c_str() : "");
    ::_tzset();
}

} // namespace quiz::test::os
