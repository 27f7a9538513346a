/*
 * Fills page 0 in two stages: every field goes in as clear bytes, then one RC4 pass masks the area
 * that starts at headerMaskOffset, in place. Bytes that no step sets keep what the caller's page
 * held.
 */
#include "jet/writer/HeaderPageWriter.h"

#include "jet/Bytes.h"
#include "jet/Rc4.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace quiz::jet {
namespace {

// Copied from files Jet made; no reader interprets them.
constexpr std::uint8_t maskedPrefix[] = {0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00,
                                         0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                         0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
constexpr std::size_t jet3FlagOffset = 0x38;

} // namespace

void writeHeaderPage(const Layout& layout, Version format, double created, std::span<std::uint8_t> page)
{
    std::uint8_t* p = page.data();
    std::memcpy(p, pageZeroStart.data(), pageZeroStart.size());
    std::memcpy(p + Layout::signatureOffset, jetSignature.data(), jetSignature.size());
    p[Layout::versionOffset] = format == Version::Jet3 ? jet3VersionByte : jet4VersionByte;

    std::memcpy(p + Layout::headerMaskOffset, maskedPrefix, sizeof maskedPrefix);
    put16(p + Layout::codePageOffset, windows1252CodePage);
    put32(p + Layout::databaseKeyOffset, 0);   // non-zero would mean every page is encrypted
    if (format == Version::Jet3) {
        put16(p + jet3FlagOffset, 1);
        put16(p + layout.headerSortOrder, generalSortOrder);
    } else {
        // An empty password is stored as the mask itself: the creation day, repeated.
        const auto day = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(created)));
        // Each step writes four whole bytes, so the mask length has to be a multiple of 4.
        // Rounding down drops the time of day: 45000.75 stores 45000 each time, and -1.25 stores
        // -2.
        for (std::size_t i = 0; i < layout.headerPasswordMaskLength; i += 4)
            put32(p + layout.headerPasswordMask + i, day);
        put16(p + layout.headerSortOrder, generalSortOrder);
        put64(p + layout.headerCreationDate, std::bit_cast<std::uint64_t>(created));
    }
    // This has to come last, since a field set in the area afterwards would stay unmasked. RC4 is
    // its own inverse: readers apply the same key again.
    rc4Apply(headerMaskKey, page.subspan(Layout::headerMaskOffset, layout.headerMaskLength));
}

} // namespace quiz::jet
