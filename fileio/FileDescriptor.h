#pragma once

#include <unistd.h>

#include <utility>

namespace quiz::fileio {

// Owns a POSIX file descriptor and closes it once; -1 owns nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

    // Closes now, for callers that must know whether the close succeeded (it may report a
    // delayed write error).
    bool close() { return reset() == 0; }

private:
    int reset() { return m_fd >= 0 ? ::close(std::exchange(m_fd, -1)) : 0; }
    int m_fd;
};

} // namespace quiz::fileio
