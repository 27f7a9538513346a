#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quiz::jet {

// Thrown by ByteView when a read would leave its bytes. Never escapes the reader: each layer turns
// it into a DataError that names the file and what was being read.
struct OutOfBounds {};

// A window on bytes read from the file. Every read is checked, so a length or offset taken from
// the file can never reach outside what was read.
class ByteView {
public:
    ByteView() = default;
    explicit ByteView(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    std::span<const std::uint8_t> span() const { return m_bytes; }

    bool holds(std::size_t offset, std::size_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    ByteView sub(std::size_t offset, std::size_t length) const
    {
        if (!holds(offset, length))
            throw OutOfBounds{};
        return ByteView(m_bytes.subspan(offset, length));
    }

    std::uint8_t u8(std::size_t offset) const { return static_cast<std::uint8_t>(le(offset, 1)); }
    std::uint16_t u16(std::size_t offset) const { return static_cast<std::uint16_t>(le(offset, 2)); }
    std::uint32_t u32(std::size_t offset) const { return static_cast<std::uint32_t>(le(offset, 4)); }
    std::uint64_t u64(std::size_t offset) const { return le(offset, 8); }

private:
    std::uint64_t le(std::size_t offset, std::size_t length) const
    {
        if (!holds(offset, length))
            throw OutOfBounds{};
        std::uint64_t value = 0;
        for (std::size_t i = length; i-- > 0;)
            value = (value << 8) | m_bytes[offset + i];
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
};

} // namespace quiz::jet
