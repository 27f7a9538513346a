#pragma once

namespace quiz {

// Every place and size on the window is given in twips; 15 of them make one logical pixel.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / twipsPerPixel; }

} // namespace quiz
