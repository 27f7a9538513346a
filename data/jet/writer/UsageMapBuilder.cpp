/*
 * Records a set of pages as bits in a usage-map row. Small ranges go inline, with the bits in the
 * row itself, counted from a start page. Larger ones become a reference map, whose row lists
 * bitmap pages appended to the image. Slots of a reference map are counted from page 0, not from
 * the first marked page, and building one makes the file longer, which the free-pages map has to
 * allow for.
 */
#include "jet/writer/UsageMapBuilder.h"

#include "jet/Error.h"
#include "jet/Bytes.h"

#include <algorithm>

namespace quiz::jet {
namespace {

std::size_t inlineBits(const Layout& layout)
{
    return (layout.usageMapLength - usageMapHeaderLength) * 8;
}

std::size_t bitsPerBitmapPage(const Layout& layout)
{
    return (layout.pageSize - usageBitmapPageHeaderLength) * 8;
}

std::size_t referenceSlots(const Layout& layout)
{
    return (layout.usageMapLength - usageMapPagesOffset) / 4;
}

// Sets bits [from, to) of `bitmap`.
void setBits(std::uint8_t* bitmap, std::size_t from, std::size_t to)
{
    for (std::size_t bit = from; bit < to; ++bit)
        setBit(bitmap, bit);
}

std::vector<std::uint8_t> inlineMap(const Layout& layout, std::uint32_t start, PageRange marked)
{
    std::vector<std::uint8_t> row(layout.usageMapLength, 0);
    row[0] = inlineUsageMap;
    put32(&row[usageMapPagesOffset], start);
    if (!marked.empty())
        setBits(&row[usageMapHeaderLength], marked.first - start, marked.end - start);
    return row;
}

// Bitmap pages for slots [firstSlot, endSlot), marking the pages of `marked` they cover.
std::vector<std::uint8_t> referenceMap(const Layout& layout, PageImageBuilder& image, std::size_t firstSlot,
                                       std::size_t endSlot, PageRange marked)
{
    // Checked before any page is appended; a slot past this limit would be written beyond the end
    // of the row.
    if (endSlot > referenceSlots(layout))
        throw Error("the table is too large for a usage map");
    std::vector<std::uint8_t> row(layout.usageMapLength, 0);
    row[0] = referenceUsageMap;
    const std::size_t bits = bitsPerBitmapPage(layout);
    for (std::size_t slot = firstSlot; slot < endSlot; ++slot) {
        const std::uint32_t number = image.appendPage();
        put32(&row[usageMapPagesOffset + 4 * slot], number);
        std::uint8_t* page = image.page(number).data();
        page[0] = usageBitmapPageType;
        page[1] = pageSecondByte;
        // With 100 bits a page and [150, 320) marked, slot 1 covers 100..199 and gets bits 50..99,
        // while slot 3 covers 300..399 and gets bits 0..19.
        const std::size_t coverFirst = slot * bits;
        const std::size_t from = std::max<std::size_t>(marked.first, coverFirst);
        const std::size_t to = std::min<std::size_t>(marked.end, coverFirst + bits);
        if (from < to)
            setBits(page + usageBitmapPageHeaderLength, from - coverFirst, to - coverFirst);
    }
    return row;
}

} // namespace

std::vector<std::uint8_t> usageMapRow(const Layout& layout, PageRange pages, PageImageBuilder& image)
{
    // Handled first because the unsigned subtractions below would wrap for a range whose end is
    // not past its first page.
    if (pages.empty())
        return inlineMap(layout, 0, {});
    if (pages.end - pages.first <= inlineBits(layout))
        return inlineMap(layout, pages.first, pages);
    const std::size_t bits = bitsPerBitmapPage(layout);
    // The end is exclusive, so its last page is divided: a range ending exactly on a slot boundary
    // needs no further slot. Slots before the first one stay 0 in the row.
    return referenceMap(layout, image, pages.first / bits, (pages.end - 1) / bits + 1, pages);
}

std::vector<std::uint8_t> freePagesMapRow(const Layout& layout, PageImageBuilder& image)
{
    const std::uint32_t used = image.pageCount();
    const auto inlineCover = static_cast<std::uint32_t>(inlineBits(layout));
    if (used <= inlineCover)
        return inlineMap(layout, 0, {used, inlineCover});

    // The bitmap pages are pages of the file too, and must be covered themselves.
    const std::size_t bits = bitsPerBitmapPage(layout);
    std::size_t slots = 1;
    // With 100 bits a page and 199 pages used, two slots cover 200 pages but 201 are needed, so
    // three are taken and pages 202..299 are marked free.
    while (slots * bits < used + slots)
        ++slots;
    const auto coverEnd = static_cast<std::uint32_t>(slots * bits);
    return referenceMap(layout, image, 0, slots, {static_cast<std::uint32_t>(used + slots), coverEnd});
}

} // namespace quiz::jet
