#pragma once

#include "FormLayout.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quiz::questions {
namespace line_fit {

// The window asks for its fonts in points; at the desktop's 96 dpi a point is 4/3 px.
inline constexpr double pixelsPerPoint = 96.0 / 72.0;

// Mean character width in em of the texts a label shows, measured on DejaVu Sans (where MS Sans
// Serif falls back on Linux): mixed-case sentences average 0.51 em in regular, 0.56 with the wider
// ones counted; capitalised names in bold reach 0.63 em.
constexpr double emPerCharacter(const FontChoice& font)
{
    return font.bold ? 0.63 : 0.56;
}

// How many characters fit on the first line of the label, to the nearest whole one.
consteval std::size_t charactersPerLine(std::string_view label)
{
    const ControlRow& row = layoutRow(label);
    const double characterPixels = row.font.points * pixelsPerPoint * emPerCharacter(row.font);
    return std::size_t(double(twipsToPixels(row.rect.width)) / characterPixels + 0.5);
}

} // namespace line_fit

// So that a text that would wrap can be flagged without a font engine.
inline constexpr std::size_t questionLineLength = line_fit::charactersPerLine("lblQuestion");
inline constexpr std::size_t answerLineLength =
    std::min({line_fit::charactersPerLine("lblA"), line_fit::charactersPerLine("lblB"),
              line_fit::charactersPerLine("lblC"), line_fit::charactersPerLine("lblD")});

} // namespace quiz::questions
