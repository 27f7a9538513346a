/*
 * Builds the file in two phases: pages appended first pile up in one growing buffer, and after the
 * switch a single page buffer is reused for each later page. The sink therefore gets the later
 * pages in ascending order and the held block last.
 */
#include "jet/writer/PageImageBuilder.h"

#include "jet/Error.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace quiz::jet {

namespace {
// Jet's file size limit: 1 GiB of 2 KiB pages (Jet 3), 2 GiB of 4 KiB pages (Jet 4).
constexpr std::uint32_t maxPages = 1u << 19;
} // namespace

PageImageBuilder::PageImageBuilder(std::size_t pageSize, Sink sink) : m_pageSize(pageSize), m_sink(std::move(sink)) {}

std::uint32_t PageImageBuilder::appendPage()
{
    const std::uint32_t number = m_count;
    if (number >= maxPages)
        throw Error("the table is too large: a database holds at most " + std::to_string(maxPages) +
                        " pages");
    if (!m_streaming) {
        m_held.resize(m_held.size() + m_pageSize);
    } else if (hasNewest()) {
        // The finished page has to leave before its buffer is wiped: with 4096-byte pages,
        // appending page 10 sends page 9 to offset 36864.
        m_sink(static_cast<std::uint64_t>(number - 1) * m_pageSize, m_newest);
        std::ranges::fill(m_newest, 0);
    } else {
        m_newest.assign(m_pageSize, 0);
    }
    ++m_count;
    return number;
}

std::span<std::uint8_t> PageImageBuilder::page(std::uint32_t number)
{
    if (number < heldCount())
        return std::span<std::uint8_t>(m_held).subspan(number * m_pageSize, m_pageSize);
    if (m_streaming && hasNewest() && number == m_count - 1)
        return m_newest;
    throw std::logic_error("PageImageBuilder: page " + std::to_string(number) + " is no longer held");
}

void PageImageBuilder::streamFromHere()
{
    m_streaming = true;
}

void PageImageBuilder::finish()
{
    if (m_streaming && hasNewest())
        m_sink(static_cast<std::uint64_t>(m_count - 1) * m_pageSize, m_newest);
    // The sink has to accept this step back to offset 0.
    m_sink(0, m_held);
}

} // namespace quiz::jet
