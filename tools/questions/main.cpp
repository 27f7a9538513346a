#include "CommandLine.h"
#include "System.h"

#include <iostream>

int main(int argc, char** argv)
{
    // dump's CSV keeps its own line ends, and names outside the code page reach the tool whole.
    quiz::platform::useBinaryStandardStreams();
    return quiz::questions::runQuestionTool(quiz::platform::utf8Arguments(argc, argv), std::cout, std::cerr);
}
