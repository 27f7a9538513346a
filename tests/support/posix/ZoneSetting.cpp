/*
 * Changes TZ for the whole process, then calls tzset so the C runtime takes it up.
 */
#include "ZoneSetting.h"

#include <cstdlib>
#include <ctime>

namespace quiz::test::os {

void setZone(const std::optional<std::string>& zone)
{
    if (zone)
        ::setenv("TZ", zone->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace quiz::test::os
