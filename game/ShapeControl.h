#pragma once

#include <QColor>
#include <QWidget>

namespace quiz {

// A plain rectangle: solid fill inside a solid outline one logical pixel wide.
class ShapeControl : public QWidget {
public:
    ShapeControl(QColor fill, QColor outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};

} // namespace quiz
