#include "FormControls.h"

#include "FormLayout.h"
#include "ShapeControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QRect toPixels(const TwipRect& r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Standard:
    case Alignment::Centre:
        break;
    }
    return Qt::AlignHCenter;
}

void applyColours(QWidget& widget, const ControlSpec& spec, QPalette::ColorRole fill, QPalette::ColorRole text)
{
    QPalette palette = widget.palette();
    if (spec.background.isExact())
        palette.setColor(fill, toQColor(spec.background, palette));
    if (spec.foreground.source != Colour::Source::Standard)
        palette.setColor(text, toQColor(spec.foreground, palette));
    widget.setPalette(palette);
}

QWidget* makeButton(const ControlSpec& spec, QWidget& form)
{
    auto* button = new QPushButton(toQString(spec.text), &form);
    // Enter and Escape act only on the focused control.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* makeTextBox(const ControlSpec& spec, QWidget& form)
{
    auto* box = new QLineEdit(toQString(spec.text), &form);
    box->setAlignment(horizontal(spec.alignment) | Qt::AlignVCenter);
    applyColours(*box, spec, QPalette::Base, QPalette::Text);
    return box;
}

QWidget* makeLabel(const ControlSpec& spec, QWidget& form)
{
    auto* label = new QLabel(&form);
    // Question texts are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(spec.alignment) | Qt::AlignTop);
    label->setText(toQString(spec.text));
    label->setAutoFillBackground(spec.background.source != Colour::Source::Transparent);
    applyColours(*label, spec, QPalette::Window, QPalette::WindowText);
    return label;
}

QWidget* makeRectangle(const ControlSpec& spec, QWidget& form)
{
    const QPalette& scheme = form.palette();
    return new ShapeControl(toQColor(spec.background, scheme), toQColor(spec.foreground, scheme), &form);
}

QWidget* makeWidget(const ControlSpec& spec, QWidget& form)
{
    switch (spec.kind) {
    case ControlKind::Button:
        return makeButton(spec, form);
    case ControlKind::TextBox:
        return makeTextBox(spec, form);
    case ControlKind::Label:
        return makeLabel(spec, form);
    case ControlKind::Rectangle:
        return makeRectangle(spec, form);
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

} // namespace

QFont toQFont(const FontSpec& spec)
{
    // Naming the stand-in itself spares the font matcher a fallback search for a missing family.
    QFont font(QFont::substitute(toQString(spec.family)));
    font.setPointSizeF(spec.points);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    return font;
}

std::vector<QWidget*> buildControls(QWidget& form)
{
    std::vector<std::pair<int, QWidget*>> focusable;
    // A child made later is drawn over the ones made before it.
    for (auto row = kFormLayout.rbegin(); row != kFormLayout.rend(); ++row) {
        const ControlSpec& spec = *row;
        QWidget* widget = makeWidget(spec, form);
        if (!widget)
            continue;
        widget->setObjectName(toQString(spec.name));
        widget->setGeometry(toPixels(spec.rect));
        if (!spec.font.family.empty())
            widget->setFont(toQFont(spec.font));
        widget->setEnabled(spec.enabled);
        widget->setVisible(spec.shown);
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(spec.tabIndex, widget);
    }
    std::sort(focusable.begin(), focusable.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<QWidget*> tabOrder;
    for (const auto& [index, widget] : focusable) {
        if (!tabOrder.empty())
            QWidget::setTabOrder(tabOrder.back(), widget);
        tabOrder.push_back(widget);
    }
    return tabOrder;
}

} // namespace quiz
