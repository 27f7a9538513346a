#pragma once

#include <string>
#include <vector>

// The process runner's test child, after its platform's main() has its arguments as UTF-8:
//   args A...            prints each argument followed by '|'
//   exit N OUT ERR       prints OUT and ERR to the two outputs and exits with N
//   env NAME             prints the variable, or exits with 1 when it is unset
//   folder               prints its working folder
//   stdin                copies its standard input to its standard output
//   sleep SECONDS
//   signal               ends by SIGTERM
namespace quiz::test {

int supportTestChild(const std::vector<std::string>& args);

} // namespace quiz::test
