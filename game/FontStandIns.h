#pragma once

namespace quiz {

// Maps each font family the window names but this machine lacks to stand-ins from the Debian
// font packages (metric-compatible ones where they exist), as QFont substitutions. Call once,
// after the QApplication.
void installFontStandIns();

} // namespace quiz
