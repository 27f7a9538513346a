#include "jet/writer/PageImageBuilder.h"

#include "jet/Error.h"

#include <string>

namespace quiz::jet {

namespace {
// Jet's file size limit: 1 GiB of 2 KiB pages (Jet 3), 2 GiB of 4 KiB pages (Jet 4).
constexpr std::uint32_t maxPages = 1u << 19;
} // namespace

std::uint32_t PageImageBuilder::appendPage()
{
    const std::uint32_t number = pageCount();
    if (number >= maxPages)
        throw Error("the table is too large: a database holds at most " + std::to_string(maxPages) +
                        " pages");
    m_bytes.resize(m_bytes.size() + m_pageSize);
    return number;
}

std::span<std::uint8_t> PageImageBuilder::page(std::uint32_t number)
{
    return std::span<std::uint8_t>(m_bytes).subspan(number * m_pageSize, m_pageSize);
}

} // namespace quiz::jet
