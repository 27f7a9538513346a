#pragma once

#include "FatalErrorReporter.h"

namespace quiz {

// The end of a failed run: the same line on stderr and in one modal error box, then every event
// loop is left with exit status 1 (main returns 1 itself when the failure came before its loop).
class ErrorReport : public FatalErrorReporter {
public:
    void report(const QString& what) override;
};

} // namespace quiz
