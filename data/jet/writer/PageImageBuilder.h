#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quiz::jet {

// A database being built page by page. Pages are appended zeroed and addressed by number: a
// pointer into one is invalidated by the next append. The pages appended before streamFromHere()
// stay in memory to be filled in last; each page appended after it goes to the sink as soon as the
// next one is appended, so memory stays flat however many pages follow. finish() hands over the
// rest.
class PageImageBuilder {
public:
    // Receives finished bytes and their offset in the file.
    using Sink = std::function<void(std::uint64_t offset, std::span<const std::uint8_t> bytes)>;

    PageImageBuilder(std::size_t pageSize, Sink sink);

    std::uint32_t appendPage();
    std::uint32_t pageCount() const { return m_count; }
    // A page still held; throws std::logic_error for one already handed over.
    std::span<std::uint8_t> page(std::uint32_t number);
    void streamFromHere();
    void finish();

private:
    bool hasNewest() const { return m_count > heldCount(); }
    std::uint32_t heldCount() const { return static_cast<std::uint32_t>(m_held.size() / m_pageSize); }

    std::size_t m_pageSize;
    Sink m_sink;
    std::vector<std::uint8_t> m_held;     // pages 0 up to the streaming point
    std::vector<std::uint8_t> m_newest;   // the newest page once streaming
    bool m_streaming = false;
    std::uint32_t m_count = 0;
};

} // namespace quiz::jet
