/*
 * Keeps the old TZ before replacing it; if there was none, m_old stays nullopt and the destructor
 * unsets TZ again.
 */
#include "TimeZone.h"

#include "ZoneSetting.h"

#include <cstdlib>

namespace quiz::test {

TimeZone::TimeZone(const char* zone)
{
    if (const char* old = std::getenv("TZ"))
        m_old = old;
    os::setZone(zone);
}

TimeZone::~TimeZone()
{
    os::setZone(m_old);
}

} // namespace quiz::test
