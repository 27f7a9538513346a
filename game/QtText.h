#pragma once

#include <QString>

#include <string_view>

namespace quiz {

// The program's texts are UTF-8; Qt wants them as QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace quiz
