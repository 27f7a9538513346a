#pragma once

#include <sys/stat.h>

namespace quiz {

// The read-only mark is the absence of every write bit; root would write through it otherwise,
// so the counter and the choice of where it lives both test the mark, not only the permission.
inline bool markedReadOnly(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace quiz
