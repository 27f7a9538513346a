#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace quiz {

// Reading the configuration files and font caches is the bulk of fontconfig's start-up; the
// library keeps what it loaded for every later caller, the window's font database included.
FontConfigWarmUp::FontConfigWarmUp() : m_loader([] { FcInit(); }) {}

} // namespace quiz
