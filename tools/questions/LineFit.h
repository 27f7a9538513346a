#pragma once

#include <cstddef>

namespace quiz::questions {

// How many characters of ordinary mixed-case text fit on the first line of a label, so that a
// text that would wrap can be flagged without a font engine. From the window's layout:
// lblQuestion is 705 px wide in MS Sans Serif 13.5 pt regular (18 px); lblA to lblD are 609 px in
// 12 pt bold (16 px). On Linux MS Sans Serif falls back to DejaVu Sans or Liberation Sans;
// measured on DejaVu Sans, the wider, mixed-case sentences average 0.51 em (regular) and
// capitalised names up to 0.63 em (bold). 705 / (18 x 0.56) and 609 / (16 x 0.63) give:
inline constexpr std::size_t questionLineLength = 70;
inline constexpr std::size_t answerLineLength = 60;

} // namespace quiz::questions
