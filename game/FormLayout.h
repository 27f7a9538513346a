/*
 * Describes the whole window as one compile-time table, a row for each control, together with
 * checks that stop the build when the table breaks its own rules. buildControls makes the widgets
 * from the rows, while Form2 reads single rows through layoutRow, for instance for the timer's
 * interval and the countdown's starting text. Form2 also uses liesUnder to find the controls to
 * hide behind the title screen's cover. Position in the table, rank and stacking must agree, so
 * moving or inserting a widget row means renumbering the ranks after it.
 */
#pragma once

#include "Colour.h"
#include "Twips.h"

#include <array>
#include <string_view>

namespace quiz {

// Timers, data controls and media controls are members of the window that never show.
enum class ControlKind { Button, TextBox, Label, Rectangle, Timer, DataControl, MediaControl };
enum class Alignment { Standard, Left, Centre, Right };

// A corner and a size in twips, not two corners, measured from the client area's top left. The
// cover's {1800, 2520, 9735, 4815} therefore ends at 11535 across and 7335 down.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// An empty family means the window's own font.
struct FontChoice {
    std::string_view family{};
    // Fractional, because the layout uses sizes such as 8.25 and 29.25. Neither this nor the
    // weight is looked at in a row whose family is empty.
    double points = 0;
    bool bold = false;
};

// One control of the window as created. Rectangles fill with `background` and outline with
// `foreground`. `rank` counts from the front of the stacking order; `tabIndex` is -1 for none.
struct ControlRow {
    // The key of the row: layoutRow searches by it, and the widget carries it as its object name.
    std::string_view name{};
    // The label rows rely on this default and name no kind.
    ControlKind kind = ControlKind::Label;
    TwipRect rect{};
    // The front widget has rank 1. Rows that make no widget keep 0 and stand outside the
    // numbering.
    int rank = 0;
    // Labels carry an index too, though they take no focus and so drop out of the keyboard chain.
    // Rectangles keep -1.
    int tabIndex = -1;
    // A button's caption, a label's text or the text box's first content. Rectangles do not use
    // it.
    std::string_view text{};
    // Buttons ignore both colours and keep the look of the desktop.
    Colour background = colours::standard;
    Colour foreground = colours::standard;
    FontChoice font{};
    Alignment alignment = Alignment::Standard;
    // The state at creation. Form2 hides the controls under the cover itself, so their rows still
    // say shown.
    bool shown = true;
    // Also a starting state: the answer buttons and Command1 begin disabled, and cmdStart_Click
    // enables them.
    bool enabled = true;
    // Read for Timer1, whose 1000 makes the countdown lose one each second.
    int intervalMs = 0;
    // What a screen reader says where the text alone says too little; never drawn.
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
};

inline constexpr std::string_view windowCaption = "Want To Be A Quiztycoon?";
// The corner is 0, 0, so the checks below can compare a control's right and bottom edges directly
// with this width and height. Form2 fixes the window at this size.
inline constexpr TwipRect clientArea{0, 0, 11880, 8595};
inline constexpr FontChoice windowFont{"MS Sans Serif", 8.25, false};

inline constexpr std::string_view rightsNotice =
    "Game \xC2\xA9 2026 the Quiztycoon authors. Names of companies and products in the questions "
    "belong to their owners.";

// Listed front to back: where two controls overlap, the earlier one is drawn over the later one.
inline constexpr std::array formLayout{
    ControlRow{.name = "cmdStart", .kind = ControlKind::Button, .rect = {8880, 6480, 2415, 735},
                .rank = 1, .tabIndex = 17, .text = "Click Here To Start Playing!"},
    ControlRow{.name = "Command1", .kind = ControlKind::Button, .rect = {480, 7560, 1095, 375},
                .rank = 2, .tabIndex = 14, .text = "Walk Away", .enabled = false},
    ControlRow{.name = "txtMoney", .kind = ControlKind::TextBox, .rect = {2760, 8160, 3015, 405},
                .rank = 3, .tabIndex = 11, .text = "$0", .background = colours::black,
                .foreground = colours::green, .font = {"MS Sans Serif", 13.5, false},
                .alignment = Alignment::Left, .accessibleName = "Current Winnings"},
    ControlRow{.name = "cmdD", .kind = ControlKind::Button, .rect = {480, 6480, 1095, 855},
                .rank = 4, .tabIndex = 9, .text = "D", .font = {"MS Sans Serif", 13.5, true},
                .enabled = false},
    ControlRow{.name = "cmdC", .kind = ControlKind::Button, .rect = {480, 5280, 1095, 855},
                .rank = 5, .tabIndex = 7, .text = "C", .font = {"MS Sans Serif", 13.5, true},
                .enabled = false},
    ControlRow{.name = "cmdB", .kind = ControlKind::Button, .rect = {480, 4080, 1095, 855},
                .rank = 6, .tabIndex = 5, .text = "B", .font = {"MS Sans Serif", 13.5, true},
                .enabled = false},
    ControlRow{.name = "cmdA", .kind = ControlKind::Button, .rect = {480, 2880, 1095, 855},
                .rank = 7, .tabIndex = 3, .text = "A", .font = {"MS Sans Serif", 18, true},
                .enabled = false},
    ControlRow{.name = "Label7", .rect = {1800, 7440, 9735, 375}, .rank = 8, .tabIndex = 22,
                .text = "All questions that deem a company/product the \"best\" at an action are "
                        "taken from the Guinness Book Of World Records.",
                .background = colours::blue, .foreground = colours::cyan,
                .alignment = Alignment::Centre},
    ControlRow{.name = "lblFour", .rect = {1800, 5040, 9735, 855}, .rank = 9, .tabIndex = 21,
                .text = "$1 Billion To Be Won!", .background = colours::black,
                .foreground = colours::magenta, .font = {"Revue BT", 29.25, true},
                .alignment = Alignment::Centre},
    ControlRow{.name = "lblThree", .rect = {1800, 6720, 3375, 615}, .rank = 10, .tabIndex = 20,
                .text = rightsNotice, .background = colours::black, .foreground = colours::white,
                .alignment = Alignment::Left},
    ControlRow{.name = "lblTwo", .rect = {1800, 4200, 9735, 1095}, .rank = 11, .tabIndex = 19,
                .text = "Want To Be A Quiztycoon", .background = colours::black,
                .foreground = colours::cyan, .font = {"News Gothic", 29.25, true},
                .alignment = Alignment::Centre},
    ControlRow{.name = "lblOne", .rect = {1800, 2760, 9495, 1215}, .rank = 12, .tabIndex = 18,
                .text = "Welcome To", .background = colours::black, .foreground = colours::green,
                .font = {"Nimrod", 29.25, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "shpOne", .kind = ControlKind::Rectangle, .rect = {1800, 2520, 9735, 4815},
                .rank = 13, .background = colours::black, .foreground = colours::windowText,
                .accessibleName = "Cover over the answers",
                .accessibleDescription = "Hides the answers until the game starts"},
    ControlRow{.name = "Label6", .rect = {10200, 840, 855, 255}, .rank = 14, .tabIndex = 16,
                .text = "Timer", .background = colours::blue, .foreground = colours::green,
                .font = {"MS Sans Serif", 12, false}, .alignment = Alignment::Right},
    ControlRow{.name = "Label5", .rect = {11160, 720, 615, 495}, .rank = 15, .tabIndex = 15,
                .text = "45", .background = colours::blue, .foreground = colours::green,
                .font = {"MS Sans Serif", 24, false}, .alignment = Alignment::Left,
                .accessibleDescription = "Seconds left to answer the question"},
    ControlRow{.name = "Label4", .rect = {6000, 7920, 5775, 615}, .rank = 16, .tabIndex = 13,
                .text = "The worth of each question: Question #1 - $100;  #2 - $250;  #3 - $500;  "
                        "#4 - $1000;  #5 - $10,000;  #6 - $100,000;  #7 - $1,000,000;  "
                        "#8 - $10,000,000;      #9 - 1 billion dollars!",
                .background = colours::blue, .foreground = colours::yellow,
                .alignment = Alignment::Left},
    ControlRow{.name = "Label3", .rect = {480, 8160, 2295, 375}, .rank = 17, .tabIndex = 12,
                .text = "Current Winnings", .background = colours::blue,
                .foreground = colours::yellow, .font = {"MS Sans Serif", 13.5, false},
                .alignment = Alignment::Left},
    ControlRow{.name = "lblD", .rect = {2160, 6720, 9135, 375}, .rank = 18, .tabIndex = 10,
                .text = "D", .background = colours::orange, .foreground = colours::black,
                .font = {"MS Sans Serif", 12, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "Shape5", .kind = ControlKind::Rectangle, .rect = {2040, 6480, 9375, 855},
                .rank = 19, .background = colours::orange, .foreground = colours::white,
                .accessibleName = "Answer box D"},
    ControlRow{.name = "lblC", .rect = {2160, 5520, 9135, 375}, .rank = 20, .tabIndex = 8,
                .text = "C", .background = colours::orange, .foreground = colours::buttonText,
                .font = {"MS Sans Serif", 12, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "Shape4", .kind = ControlKind::Rectangle, .rect = {2040, 5280, 9375, 855},
                .rank = 21, .background = colours::orange, .foreground = colours::white,
                .accessibleName = "Answer box C"},
    ControlRow{.name = "lblB", .rect = {2160, 4320, 9135, 375}, .rank = 22, .tabIndex = 6,
                .text = "B", .background = colours::orange, .foreground = colours::buttonText,
                .font = {"MS Sans Serif", 12, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "Shape3", .kind = ControlKind::Rectangle, .rect = {2040, 4080, 9375, 855},
                .rank = 23, .background = colours::orange, .foreground = colours::white,
                .accessibleName = "Answer box B"},
    ControlRow{.name = "lblA", .rect = {2160, 3120, 9135, 375}, .rank = 24, .tabIndex = 4,
                .text = "A", .background = colours::orange, .foreground = colours::black,
                .font = {"MS Sans Serif", 12, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "Shape2", .kind = ControlKind::Rectangle, .rect = {2040, 2880, 9375, 855},
                .rank = 25, .background = colours::orange, .foreground = colours::white,
                .accessibleName = "Answer box A"},
    ControlRow{.name = "lblQuestion", .rect = {600, 1680, 10575, 375}, .rank = 26, .tabIndex = 2,
                .text = "Question", .background = colours::black, .foreground = colours::white,
                .font = {"MS Sans Serif", 13.5, false}, .alignment = Alignment::Centre,
                .shown = false},
    ControlRow{.name = "Label2", .rect = {480, 960, 10935, 255}, .rank = 27, .tabIndex = 1,
                .text = "Press The Letter That Corresponds With The Correct Answer",
                .background = colours::blue, .foreground = colours::yellow,
                .font = {"MS Sans Serif", 9.75, true}, .alignment = Alignment::Centre},
    ControlRow{.name = "Label1", .rect = {480, 240, 10935, 735}, .rank = 28, .tabIndex = 0,
                .text = "Want To Be A Quiztycoon?", .background = colours::transparent,
                .foreground = colours::white, .font = {"Courier New", 29.25, true},
                .alignment = Alignment::Centre},
    ControlRow{.name = "Shape1", .kind = ControlKind::Rectangle, .rect = {480, 1320, 10935, 1095},
                .rank = 29, .background = colours::black, .foreground = colours::white,
                .accessibleName = "Question frame"},
    ControlRow{.name = "Timer1", .kind = ControlKind::Timer, .enabled = false, .intervalMs = 1000},
    ControlRow{.name = "Data1", .kind = ControlKind::DataControl, .shown = false},
    ControlRow{.name = "SimpleMM1", .kind = ControlKind::MediaControl, .shown = false},
};

namespace layout_checks {

// Must agree with makeWidget, which returns null for these same three kinds. A new kind counts as
// a widget here until it is added to the list.
constexpr bool isWidget(const ControlRow& c)
{
    return c.kind != ControlKind::Timer && c.kind != ControlKind::DataControl && c.kind != ControlKind::MediaControl;
}

// With two rows of one name, layoutRow would return the first and the other could not be reached.
// Starting j after i compares each pair once and no row with itself.
constexpr bool namesAreUnique()
{
    for (std::size_t i = 0; i < formLayout.size(); ++i)
        for (std::size_t j = i + 1; j < formLayout.size(); ++j)
            if (formLayout[i].name == formLayout[j].name)
                return false;
    return true;
}

// Rows without a widget are left out because their rectangle is all zeros and would fail the width
// test. Touching the edge is allowed. Label4, for example, ends at 7920 + 615 = 8535, within the
// height of 8595.
constexpr bool everyControlInsideClientArea()
{
    for (const auto& c : formLayout)
        if (isWidget(c) && (c.rect.left < 0 || c.rect.top < 0 || c.rect.width <= 0 || c.rect.height <= 0
                            || c.rect.left + c.rect.width > clientArea.width
                            || c.rect.top + c.rect.height > clientArea.height))
            return false;
    return true;
}

// Twips that fall between pixels would be rounded differently by each control.
constexpr bool everyRectangleOnWholePixels()
{
    // Left, top, width and height are converted one by one, so each must divide evenly; the right
    // and bottom edges then do too. The zeros of rows without a widget pass.
    for (const auto& c : formLayout)
        for (int v : {c.rect.left, c.rect.top, c.rect.width, c.rect.height})
            if (v % twipsPerPixel != 0)
                return false;
    // Form2 converts the client area's size in the same way, so it is held to the same rule.
    return clientArea.width % twipsPerPixel == 0 && clientArea.height % twipsPerPixel == 0;
}

// The widgets are built back to front from this order, so the ranks must follow it.
constexpr bool ranksFollowTableOrder()
{
    int expected = 1;
    // The count moves on for widgets alone, as the left side of the && guards the increment. A
    // gap, a repeat or a swap fails: a 7 on cmdB, where 6 is expected, stops the build.
    for (const auto& c : formLayout)
        if (isWidget(c) && c.rank != expected++)
            return false;
    return true;
}

// Buttons and the text box are drawn over every label and rectangle.
constexpr bool windowedControlsInFront()
{
    // Set once the walk from the front has met a label or rectangle. In the present table Label7
    // sets it, after the buttons and the text box have gone by.
    bool seenWindowless = false;
    for (const auto& c : formLayout) {
        const bool windowed = c.kind == ControlKind::Button || c.kind == ControlKind::TextBox;
        // A button or text box listed after a label or rectangle would be drawn behind it.
        if (windowed && seenWindowless)
            return false;
        seenWindowless = seenWindowless || c.kind == ControlKind::Label || c.kind == ControlKind::Rectangle;
    }
    return true;
}

// Two focusable controls with the same index would be left in no fixed order by the sort in
// buildControls. Rows with -1 are exempt, since many share it; testing the first row of a pair is
// enough, because the second must equal it.
constexpr bool tabIndicesAreUnique()
{
    for (std::size_t i = 0; i < formLayout.size(); ++i)
        for (std::size_t j = i + 1; j < formLayout.size(); ++j)
            if (formLayout[i].tabIndex >= 0 && formLayout[i].tabIndex == formLayout[j].tabIndex)
                return false;
    return true;
}

// These run wherever the header is included, so a bad edit to the table fails to compile instead
// of showing up as a misplaced control.
static_assert(namesAreUnique());
static_assert(everyControlInsideClientArea());
static_assert(everyRectangleOnWholePixels());
static_assert(ranksFollowTableOrder());
static_assert(windowedControlsInFront());
static_assert(tabIndicesAreUnique());

} // namespace layout_checks

// A control behind `cover` and wholly inside it: while the cover shows, nothing of it can be seen.
constexpr bool liesUnder(const ControlRow& c, const ControlRow& cover)
{
    // Shared edges count as inside: Shape5 ends at 6480 + 855 = 7335, exactly where shpOne ends,
    // and is covered. The title labels lie within the same area but have lower ranks, so they are
    // in front and do not count. Nor does the cover itself, whose rank is not greater than its
    // own.
    return layout_checks::isWidget(c) && c.rank > cover.rank && c.rect.left >= cover.rect.left
           && c.rect.top >= cover.rect.top && c.rect.left + c.rect.width <= cover.rect.left + cover.rect.width
           && c.rect.top + c.rect.height <= cover.rect.top + cover.rect.height;
}

// Being consteval, it takes names known at compile time and costs nothing at run time. The
// reference points into formLayout, which lives as long as the program, so it may be kept. Rows
// without a widget, such as Timer1, are found as well.
consteval const ControlRow& layoutRow(std::string_view name)
{
    for (const auto& c : formLayout)
        if (c.name == name)
            return c;
    throw "no such control";   // a compile error: the name is not in the table
}

} // namespace quiz
