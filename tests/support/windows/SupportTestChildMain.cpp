#include "SupportTestChild.h"
#include "WideText.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

// wmain, as main()'s arguments would be in the ANSI code page; the outputs binary, so the bytes
// the tests compare are the ones written.
int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(quiz::test::os::narrowText(argv[i]));
    return quiz::test::supportTestChild(args);
}
