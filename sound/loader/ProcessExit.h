#pragma once

namespace quiz {

// Ends a process that has played sound, once everything of ours is torn down. Qt 6.4 closes its
// PulseAudio connection from an exit handler without taking that connection's lock, racing the
// thread that serves it (a rare abort at exit); skipping the exit handlers avoids the race.
[[noreturn]] void exitAfterSound(int status);

} // namespace quiz
