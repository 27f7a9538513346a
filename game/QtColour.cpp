/*
 * Turns a Colour into a QColor, either from its own bytes or from the palette passed in.
 */
#include "QtColour.h"

namespace quiz {

QColor toQColor(Colour colour, const QPalette& scheme)
{
    switch (colour.source) {
    case Colour::Source::Exact:
        // Red is the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
        return QColor(int(colour.bgr & 0xFF), int((colour.bgr >> 8) & 0xFF), int((colour.bgr >> 16) & 0xFF));
    case Colour::Source::ButtonText:
        return scheme.color(QPalette::ButtonText);
    case Colour::Source::WindowText:
        return scheme.color(QPalette::WindowText);
    case Colour::Source::Standard:
    case Colour::Source::Transparent:
        break;
    }
    // An invalid QColor, so callers can tell "no colour given" from black.
    return {};
}

} // namespace quiz
