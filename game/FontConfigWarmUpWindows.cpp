#include "FontConfigWarmUp.h"

namespace quiz {

// Windows keeps its fonts in the system, loaded before the game starts: nothing to warm up.
FontConfigWarmUp::FontConfigWarmUp() = default;

} // namespace quiz
