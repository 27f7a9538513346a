#pragma once

class QString;

namespace quiz {

// Takes the failure that ends the program: tells the player what failed and makes the program
// exit with status 1. Called at most once; the window does nothing more afterwards.
class FatalErrorReporter {
public:
    virtual ~FatalErrorReporter() = default;
    virtual void report(const QString& what) = 0;
};

} // namespace quiz
