/*
 * Turns a long value's field into an owned vector of bytes. The field's first 32-bit word gives
 * both length and storage form: the inline flag is tested first, then the single-row flag, and a
 * value with neither is walked as a chain. Rows outside the field come through rowAt, and a length
 * the stored bytes cannot cover ends in file.damaged.
 */
#include "jet/LongValue.h"

#include "jet/DataPage.h"

#include <set>

namespace quiz::jet {
namespace {

constexpr std::size_t fieldSize = 12;
constexpr std::uint32_t inlineFlag = 0x80000000;
constexpr std::uint32_t singleRowFlag = 0x40000000;
// The top two header bits are flags and the other 30 the length: 0x80000005 is an inline value of
// 5 bytes.
constexpr std::uint32_t lengthMask = 0x3FFFFFFF;
constexpr std::size_t chainLinkSize = 4;

} // namespace

std::vector<std::uint8_t> readLongValue(PageFile& file, ByteView field, const std::string& what)
{
    // An empty field gives an empty value, while 1 to 11 bytes are damage.
    if (field.empty())
        return {};
    if (field.size() < fieldSize)
        file.damaged(what + " has a field of " + std::to_string(field.size()) + " bytes");
    const std::uint32_t header = field.u32(0);
    const std::size_t length = header & lengthMask;
    const auto copy = [](ByteView bytes) { return std::vector<std::uint8_t>(bytes.span().begin(), bytes.span().end()); };

    if (header & inlineFlag) {
        if (!field.holds(fieldSize, length))
            file.damaged(what + " is longer than its row");
        return copy(field.sub(fieldSize, length));
    }
    // Claims beyond the file's size cannot be true, and would otherwise drive the walk below.
    if (length > std::uint64_t{file.pageCount()} * file.layout().pageSize)
        file.damaged(what + " claims " + std::to_string(length) + " bytes, more than the file holds");
    const std::uint32_t first = field.u32(4);
    if (header & singleRowFlag) {
        const RowSlot row = rowAt(file, RowAddress::of(first), what);
        // The row may be longer than the value; the bytes past `length` are dropped.
        if (!row.bytes.holds(0, length))
            file.damaged(what + " is longer than its row");
        return copy(row.bytes.sub(0, length));
    }

    std::vector<std::uint8_t> bytes;
    // Holds whole addresses, so a chain may use several rows of one page but no row twice. That
    // also ends a ring of rows that hold only a link and add no bytes.
    std::set<std::uint32_t> seen;
    for (std::uint32_t link = first; bytes.size() < length;) {
        if (link == 0)
            file.damaged(what + " ends after " + std::to_string(bytes.size()) + " of its "
                         + std::to_string(length) + " bytes");
        if (!seen.insert(link).second)
            file.damaged(what + " loops back to page " + std::to_string(link >> 8));
        const RowSlot row = rowAt(file, RowAddress::of(link), what);
        if (row.bytes.size() < chainLinkSize)
            file.damaged(what + " has a chain row without a link");
        link = row.bytes.u32(0);
        const ByteView data = row.bytes.sub(chainLinkSize, row.bytes.size() - chainLinkSize);
        // Trims the last row: with 4000 of 5000 bytes collected, a row carrying 2000 gives 1000.
        const std::size_t take = std::min(data.size(), length - bytes.size());
        bytes.insert(bytes.end(), data.span().begin(), data.span().begin() + static_cast<std::ptrdiff_t>(take));
    }
    return bytes;
}

} // namespace quiz::jet
