#pragma once

#include <cstdint>

namespace quiz {

// A colour as the window's layout names it: an exact colour written 0x00BBGGRR (low byte red),
// a role of the desktop's colour scheme, the widget's own standard look, or no fill at all.
struct Colour {
    enum class Source : std::uint8_t { Exact, ButtonText, WindowText, Standard, Transparent };
    Source source = Source::Standard;
    std::uint32_t bgr = 0;

    bool isExact() const { return source == Source::Exact; }
};

namespace colours {
inline constexpr Colour blue{Colour::Source::Exact, 0x00FF0000};
inline constexpr Colour black{Colour::Source::Exact, 0x00000000};
inline constexpr Colour white{Colour::Source::Exact, 0x00FFFFFF};
inline constexpr Colour yellow{Colour::Source::Exact, 0x0000FFFF};
inline constexpr Colour cyan{Colour::Source::Exact, 0x00FFFF00};
inline constexpr Colour green{Colour::Source::Exact, 0x0000FF00};
inline constexpr Colour magenta{Colour::Source::Exact, 0x00FF00FF};
inline constexpr Colour orange{Colour::Source::Exact, 0x000080FF};
inline constexpr Colour buttonText{Colour::Source::ButtonText, 0};
inline constexpr Colour windowText{Colour::Source::WindowText, 0};
inline constexpr Colour standard{Colour::Source::Standard, 0};
inline constexpr Colour transparent{Colour::Source::Transparent, 0};
} // namespace colours

} // namespace quiz
