#include "ProcessExit.h"

#include <cstdlib>

namespace quiz {

// The race quick_exit avoids lies in the PulseAudio client, which Windows builds do not have; and
// the MinGW runtime has no quick_exit. An ordinary exit flushes and runs the exit handlers.
void exitAfterSound(int status)
{
    std::exit(status);
}

} // namespace quiz
