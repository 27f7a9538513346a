#include "FormControls.h"

#include "FormLayout.h"
#include "PushButton.h"
#include "QtColour.h"
#include "QtText.h"
#include "ShapeControl.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

QRect toPixels(const TwipRect& r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

// Standard and Centre both leave the switch and come out centred; just Left and Right put the text
// at an edge.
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

// The caller names the palette roles because they differ by widget: Base and Text for a text box,
// Window and WindowText for a label. An exact background replaces the fill, while a foreground may
// also be a role of the desktop scheme, such as buttonText. Whatever is not replaced keeps the
// widget's own look.
void applyColours(QWidget& widget, const ControlRow& row, QPalette::ColorRole fill, QPalette::ColorRole text)
{
    QPalette palette = widget.palette();
    if (row.background.isExact())
        palette.setColor(fill, toQColor(row.background, palette));
    if (row.foreground.source != Colour::Source::Standard)
        palette.setColor(text, toQColor(row.foreground, palette));
    widget.setPalette(palette);
}

QWidget* makeButton(const ControlRow& row, QWidget& form)
{
    auto* button = new PushButton(toQString(row.text), &form);
    // Enter and Escape act only on the focused control.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* makeTextBox(const ControlRow& row, QWidget& form)
{
    auto* box = new QLineEdit(toQString(row.text), &form);
    box->setAlignment(horizontal(row.alignment) | Qt::AlignVCenter);
    applyColours(*box, row, QPalette::Base, QPalette::Text);
    return box;
}

QWidget* makeLabel(const ControlRow& row, QWidget& form)
{
    auto* label = new QLabel(&form);
    // Question texts are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(row.alignment) | Qt::AlignTop);
    label->setText(toQString(row.text));
    // A transparent label, such as Label1, must not fill its area, or it would blot out what lies
    // behind it.
    label->setAutoFillBackground(row.background.source != Colour::Source::Transparent);
    applyColours(*label, row, QPalette::Window, QPalette::WindowText);
    return label;
}

QWidget* makeRectangle(const ControlRow& row, QWidget& form)
{
    const QPalette& scheme = form.palette();
    return new ShapeControl(toQColor(row.background, scheme), toQColor(row.foreground, scheme), &form);
}

QWidget* makeWidget(const ControlRow& row, QWidget& form)
{
    switch (row.kind) {
    case ControlKind::Button:
        return makeButton(row, form);
    case ControlKind::TextBox:
        return makeTextBox(row, form);
    case ControlKind::Label:
        return makeLabel(row, form);
    case ControlKind::Rectangle:
        return makeRectangle(row, form);
    case ControlKind::Timer:
    case ControlKind::DataControl:
    case ControlKind::MediaControl:
        break;
    }
    // Null tells buildControls that the row has no widget and is to be skipped.
    return nullptr;
}

} // namespace

QFont toQFont(const FontChoice& choice)
{
    // Naming the stand-in itself spares the font matcher a fallback search for a missing family.
    QFont font(QFont::substitute(toQString(choice.family)));
    font.setPointSizeF(choice.points);
    font.setWeight(choice.bold ? QFont::Bold : QFont::Normal);
    return font;
}

std::vector<QWidget*> buildControls(QWidget& form)
{
    std::vector<std::pair<int, QWidget*>> focusable;
    // A child made later is drawn over the ones made before it.
    for (auto it = formLayout.rbegin(); it != formLayout.rend(); ++it) {
        const ControlRow& row = *it;
        QWidget* widget = makeWidget(row, form);
        if (!widget)
            continue;
        // Form2 finds its controls by this object name.
        widget->setObjectName(toQString(row.name));
        widget->setGeometry(toPixels(row.rect));
        if (!row.font.family.empty())
            widget->setFont(toQFont(row.font));
        if (!row.accessibleName.empty())
            widget->setAccessibleName(toQString(row.accessibleName));
        if (!row.accessibleDescription.empty())
            widget->setAccessibleDescription(toQString(row.accessibleDescription));
        widget->setEnabled(row.enabled);
        // An explicit hide outlasts the showing of the form, so lblQuestion stays hidden until the
        // game starts.
        widget->setVisible(row.shown);
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(row.tabIndex, widget);
    }
    // The walk gathered them in stacking order. By index, cmdA (3) comes before cmdB (5); lblA (4)
    // is a label without focus and is not in the list.
    std::sort(focusable.begin(), focusable.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<QWidget*> tabOrder;
    for (const auto& [index, widget] : focusable) {
        // Each call links one pair, so the pairs must be made from first to last.
        if (!tabOrder.empty())
            QWidget::setTabOrder(tabOrder.back(), widget);
        tabOrder.push_back(widget);
    }
    return tabOrder;
}

} // namespace quiz
