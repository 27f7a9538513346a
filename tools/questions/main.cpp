/*
 * Passes the arguments after the program name to runQuestionTool and exits with its result.
 */
#include "CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return quiz::questions::runQuestionTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
