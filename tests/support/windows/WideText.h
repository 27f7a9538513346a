#pragma once

#include <string>

// UTF-8, as the tests hold text, to and from the UTF-16 of Windows' wide calls.
namespace quiz::test::os {

std::wstring wideText(const std::string& utf8);
std::string narrowText(const std::wstring& utf16);

} // namespace quiz::test::os
