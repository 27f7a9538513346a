#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quiz::jet {

// Thrown by ByteView when a read would leave its bytes. Never escapes the reader: each layer turns
// it into a jet::Error that names the file and what was being read.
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

// Bitmaps in the file (null masks, usage maps) count bits from the lowest bit of their first byte.
inline bool bitAt(ByteView bitmap, std::size_t bit)
{
    return ((bitmap.u8(bit / 8) >> (bit % 8)) & 1) != 0;
}

inline void setBit(std::uint8_t* bitmap, std::size_t bit)
{
    bitmap[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
}

// Every number in the file is little-endian; these write them for the builder.
inline void put16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(std::uint8_t* at, std::uint32_t value)
{
    put16(at, value);
    put16(at + 2, value >> 16);
}

inline void put64(std::uint8_t* at, std::uint64_t value)
{
    put32(at, static_cast<std::uint32_t>(value));
    put32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

// Appends the low `length` bytes of `value`, for cells and text built as strings.
inline void appendLittleEndian(std::string& out, std::uint64_t value, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        out += static_cast<char>(value >> (8 * i));
}

} // namespace quiz::jet
