#pragma once

#include <cstdint>
#include <span>

namespace quiz::jet {

// XORs `bytes` with the RC4 keystream of `key`: Jet masks page 0's header area this way, and the
// same call masks and unmasks.
void rc4Apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes);

// The key that masks page 0's header area.
constexpr std::uint8_t headerMaskKey[] = {0xC7, 0xDA, 0x39, 0x6B};

} // namespace quiz::jet
