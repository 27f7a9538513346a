#include "ProcessExit.h"

#include <cstdio>
#include <cstdlib>

#ifdef QUIZ_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace quiz {

void exitAfterSound(int status)
{
#ifdef QUIZ_SANITIZE
    // LeakSanitizer looks for leaks from an exit handler, which quick_exit skips.
    __lsan_do_leak_check();
#endif
    // quick_exit flushes nothing itself.
    std::fflush(nullptr);
    std::quick_exit(status);
}

} // namespace quiz
