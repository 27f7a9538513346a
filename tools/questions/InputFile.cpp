/*
 * Feeds a file to a stream reader through one fixed buffer, which head() and underflow() both fill
 * by way of readInto(). What head() loads becomes the get area, so reading then starts with those
 * same bytes. Failures to open or to read end in unreadable().
 */
#include "InputFile.h"

#include "DataError.h"
#include "Utf8Path.h"

namespace quiz::questions {
namespace {

[[noreturn]] void unreadable(const std::string& path, const std::error_code& error)
{
    throw DataError(path + ": cannot be read: " + error.message());
}

} // namespace

InputFile::InputFile(std::string path) : m_path(std::move(path))
{
    std::error_code error;
    m_file = platform::openFile(platform::pathFromUtf8(m_path), {}, error);
    if (!m_file.valid())
        unreadable(m_path, error);
}

std::string_view InputFile::head()
{
    // Bytes from an earlier head() count as loaded, so a second call adds to them. The loop is
    // there because one read may return less than asked.
    std::size_t size = static_cast<std::size_t>(egptr() - eback());
    while (size < m_buffer.size()) {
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
    std::error_code error;
    const auto status = platform::statusOf(m_file, error);
    return status && status->regular;
}

InputFile::int_type InputFile::underflow()
{
    const std::size_t n = readInto(m_buffer.data(), m_buffer.size());
    if (n == 0)
        return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    // Converted through the traits so that a 0xFF byte is not taken for eof().
    return traits_type::to_int_type(m_buffer[0]);
}

std::size_t InputFile::readInto(char* to, std::size_t size)
{
    std::error_code error;
    const std::size_t n = platform::readSome(m_file, {to, size}, error);
    if (error)
        unreadable(m_path, error);
    return n;
}

} // namespace quiz::questions
