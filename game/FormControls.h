#pragma once

#include <QFont>

#include <vector>

class QWidget;

namespace quiz {

struct FontChoice;

QFont toQFont(const FontChoice& choice);

// Builds every control of the window's layout as a child of `form`, back to front so that the
// stacking follows the layout, each named after its row. Chains the keyboard order by tab index
// and returns the controls that take the focus, in that order.
std::vector<QWidget*> buildControls(QWidget& form);

} // namespace quiz
