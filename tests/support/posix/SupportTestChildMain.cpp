/*
 * Hands on the arguments without the program's name, and returns the resulting status.
 */
#include "SupportTestChild.h"

int main(int argc, char** argv)
{
    return quiz::test::supportTestChild({argv + 1, argv + argc});
}
