# Our own code builds warning-free; link quiz_warnings into every target of ours.
add_library(quiz_warnings INTERFACE)
target_compile_options(quiz_warnings INTERFACE -Wall -Wextra -Wpedantic)
