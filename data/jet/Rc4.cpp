/*
 * Shuffles a 256-entry permutation by the key, then keeps swapping its entries to draw one
 * keystream byte per data byte, XORed in place.
 */
#include "jet/Rc4.h"

#include <array>
#include <utility>

namespace quiz::jet {

void rc4Apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes)
{
    // An empty key leaves `bytes` unchanged; `i % key.size()` below would divide by zero.
    if (key.empty())
        return;
    std::array<std::uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + key[i % key.size()]);
        std::swap(s[i], s[j]);
    }
    std::uint8_t a = 0, b = 0;
    for (auto& byte : bytes) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        // The cast wraps the index into the table: 200 + 100 picks s[44].
        byte ^= s[static_cast<std::uint8_t>(s[a] + s[b])];
    }
}

} // namespace quiz::jet
