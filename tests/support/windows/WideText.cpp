/*
 * Converts text in two calls each way: the first, given no buffer, returns the length needed, and
 * the second fills a string of that length.
 */
#include "WideText.h"

#include <windows.h>

namespace quiz::test::os {

std::wstring wideText(const std::string& utf8)
{
    // Both Windows calls treat a source length of 0 as an error, so empty text returns early.
    if (utf8.empty())
        return {};
    std::wstring wide(std::size_t(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
    return wide;
}

std::string narrowText(const std::wstring& utf16)
{
    if (utf16.empty())
        return {};
    std::string narrow(
        std::size_t(::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), narrow.data(), int(narrow.size()), nullptr, nullptr);
    return narrow;
}

} // namespace quiz::test::os
