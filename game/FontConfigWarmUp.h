#pragma once

#include <thread>

namespace quiz {

// Loads the machine's font configuration on a thread of its own while the application connects to
// the window system, so the first font lookup finds it ready. Create it before the QApplication.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();

private:
    std::jthread m_loader;
};

} // namespace quiz
