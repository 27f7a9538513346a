/*
 * Feeds a file's bytes to a stream through one fixed buffer. head() and underflow() share that
 * buffer and the descriptor's position, so head() belongs before the first read: it sets the get
 * pointer back to the buffer's start.
 */
#include "InputFile.h"

#include "DataError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quiz::questions {

InputFile::InputFile(std::string path)
    : m_path(std::move(path)), m_descriptor(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC))
{
    if (!m_descriptor.valid())
        throw DataError(m_path + ": cannot be read: " + std::strerror(errno));
}

std::string_view InputFile::head()
{
    // Bytes from an earlier head() are kept, so a second call adds to them.
    std::size_t size = static_cast<std::size_t>(egptr() - eback());
    while (size < m_buffer.size()) {
        // A pipe may hand over fewer bytes than asked for, hence the loop.
        const std::size_t got = readInto(m_buffer.data() + size, m_buffer.size() - size);
        if (got == 0)
            break;
        size += got;
    }
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + size);
    return {m_buffer.data(), size};
}

bool InputFile::rereadable() const
{
    struct stat status {};
    return ::fstat(m_descriptor.get(), &status) == 0 && S_ISREG(status.st_mode);
}

InputFile::int_type InputFile::underflow()
{
    const std::size_t n = readInto(m_buffer.data(), m_buffer.size());
    if (n == 0)
        return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    // to_int_type keeps a byte 0xFF apart from eof().
    return traits_type::to_int_type(m_buffer[0]);
}

std::size_t InputFile::readInto(char* to, std::size_t size)
{
    ssize_t n = 0;
    do
        n = ::read(m_descriptor.get(), to, size);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        throw DataError(m_path + ": cannot be read: " + std::strerror(errno));
    return static_cast<std::size_t>(n);
}

} // namespace quiz::questions
