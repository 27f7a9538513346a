#include "ShapeControl.h"

#include <QPainter>

namespace quiz {

ShapeControl::ShapeControl(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    // Two fills rather than a pen: the outline stays one crisp logical pixel at any scale factor.
    QPainter painter(this);
    painter.fillRect(rect(), m_outline);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
}

} // namespace quiz
