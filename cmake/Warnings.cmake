# Our own code builds warning-free; link quiz_warnings into every target of ours.
add_library(quiz_warnings INTERFACE)
target_compile_options(quiz_warnings INTERFACE -Wall -Wextra -Wpedantic
  # g++ 12 reports -Wrestrict inside libstdc++'s own string concatenation when optimising
  # (a false positive fixed in later releases); our code has nothing for it to find.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
