/*
 * Gathers a memo value into one vector wherever its bytes are stored. Two flag bits in the field's
 * header choose between copying from the field itself, copying the front of one other row, and
 * joining the data of linked rows. The header's length decides how much is taken in all three
 * cases, so it is checked against what is there before each copy.
 */
#include "jet/reader/LongValue.h"

#include "jet/reader/DataPage.h"

#include <set>

namespace quiz::jet {

std::vector<std::uint8_t> readLongValue(PageFile& file, ByteView field, const std::string& what)
{
    if (field.empty())
        return {};
    if (field.size() < longValueFieldLength)
        file.damaged(what + " has a field of " + std::to_string(field.size()) + " bytes");
    const std::uint32_t header = field.u32(0);
    const std::size_t length = header & longValueLengthMask;
    const auto copy = [](ByteView bytes) { return std::vector<std::uint8_t>(bytes.span().begin(), bytes.span().end()); };

    if (header & longValueInlineFlag) {
        // The value starts right behind the fixed part of the field, so both together must fit.
        if (!field.holds(longValueFieldLength, length))
            file.damaged(what + " is longer than its row");
        return copy(field.sub(longValueFieldLength, length));
    }
    // Claims beyond the file's size cannot be true, and would otherwise drive the walk below.
    if (length > std::uint64_t{file.pageCount()} * file.layout().pageSize)
        file.damaged(what + " claims " + std::to_string(length) + " bytes, more than the file holds");
    const std::uint32_t first = field.u32(longValueFirstRowOffset);
    if (header & longValueSingleRowFlag) {
        const RowSlot row = rowAt(file, RowAddress::of(first), what);
        if (!row.bytes.holds(0, length))
            file.damaged(what + " is longer than its row");
        return copy(row.bytes.sub(0, length));
    }

    std::vector<std::uint8_t> bytes;
    std::set<std::uint32_t> seen;
    // The length ends the walk, not the link. Once enough bytes are in, the last row's link is
    // neither followed nor checked, and a length of 0 reads no row at all.
    for (std::uint32_t link = first; bytes.size() < length;) {
        if (link == 0)
            file.damaged(what + " ends after " + std::to_string(bytes.size()) + " of its "
                         + std::to_string(length) + " bytes");
        // Without this a chain whose rows carry no data would never reach its length and would run
        // forever.
        if (!seen.insert(link).second)
            file.damaged(what + " loops back to page " + std::to_string(RowAddress::of(link).page));
        const RowSlot row = rowAt(file, RowAddress::of(link), what);
        if (row.bytes.size() < longValueLinkLength)
            file.damaged(what + " has a chain row without a link");
        // `link` already names the next row here, while `row` still holds the current one for the
        // copy below.
        link = row.bytes.u32(0);
        const ByteView data = row.bytes.sub(longValueLinkLength, row.bytes.size() - longValueLinkLength);
        const std::size_t take = std::min(data.size(), length - bytes.size());
        bytes.insert(bytes.end(), data.span().begin(), data.span().begin() + static_cast<std::ptrdiff_t>(take));
    }
    return bytes;
}

} // namespace quiz::jet
