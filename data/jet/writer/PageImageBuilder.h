#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace quiz::jet {

// A database being built in memory, page by page, so the file is written in one go. Pages are
// appended zeroed and addressed by number: a pointer into one is invalidated by the next append.
class PageImageBuilder {
public:
    explicit PageImageBuilder(std::size_t pageSize) : m_pageSize(pageSize) {}

    std::uint32_t appendPage();
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(m_bytes.size() / m_pageSize); }
    std::span<std::uint8_t> page(std::uint32_t number);
    std::vector<std::uint8_t> release() && { return std::move(m_bytes); }

private:
    std::size_t m_pageSize;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace quiz::jet
