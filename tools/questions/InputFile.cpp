#include "InputFile.h"

#include "DataError.h"

#include <fcntl.h>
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

InputFile::int_type InputFile::underflow()
{
    ssize_t n = 0;
    do
        n = ::read(m_descriptor.get(), m_buffer.data(), m_buffer.size());
    while (n < 0 && errno == EINTR);
    if (n < 0)
        throw DataError(m_path + ": cannot be read: " + std::strerror(errno));
    if (n == 0)
        return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    return traits_type::to_int_type(m_buffer[0]);
}

} // namespace quiz::questions
