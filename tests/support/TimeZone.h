#pragma once

#include <optional>
#include <string>

namespace quiz::test {

// Sets TZ for as long as it lives, so that a write can be made in another time zone. The zone's
// names are the platform's: the C runtime on Windows knows "UTC" and offsets, no zoneinfo names.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

} // namespace quiz::test
