#pragma once

#include "Colour.h"

#include <QColor>
#include <QPalette>

namespace quiz {

// The one place where 0x00BBGGRR becomes a QColor, and a scheme role becomes its colour.
QColor toQColor(Colour colour, const QPalette& scheme);

} // namespace quiz
