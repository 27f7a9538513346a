#pragma once

#include "ImportedQuestion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quiz::questions::import {

// Every question a reader yields from these bytes.
template <class Reader> std::vector<SourceQuestion> readAll(std::string bytes, Encoding encoding = Encoding::Utf8)
{
    std::stringbuf buffer(std::move(bytes));
    Reader reader(buffer, encoding);
    std::vector<SourceQuestion> questions;
    while (std::optional<SourceQuestion> question = reader.next())
        questions.push_back(std::move(*question));
    return questions;
}

// The error a reader refuses these bytes with; a test failure when it takes them.
template <class Reader> SourceError refusalOf(std::string bytes, Encoding encoding = Encoding::Utf8)
{
    try {
        readAll<Reader>(std::move(bytes), encoding);
    } catch (const SourceError& e) {
        return e;
    }
    ADD_FAILURE() << "the bytes were taken";
    return SourceError(0, 0, "");
}

// Checks that the reader refuses the bytes with a message that holds `message`, at this line
// and, when `column` is not 0, this column.
template <class Reader>
void expectRefusal(std::string bytes, const std::string& message, int line, int column = 0)
{
    const SourceError error = refusalOf<Reader>(std::move(bytes));
    EXPECT_NE(error.message().find(message), std::string::npos) << error.message();
    EXPECT_EQ(error.line(), line) << error.message();
    if (column != 0) {
        EXPECT_EQ(error.column(), column) << error.message();
    }
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quiz::questions::import
