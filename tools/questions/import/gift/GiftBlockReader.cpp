/*
 * Cuts a stream into blocks of non-blank lines, holding no more than the current line and the
 * block being built. readLine() strips the line end and counts every line, also those next()
 * drops, so the numbers stored in a block are those of the file. A block is handed out at the
 * blank line that ends it, before a later $CATEGORY line is read, so category() fits the block
 * just returned.
 */
#include "GiftBlockReader.h"

#include "ImportedQuestion.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace quiz::questions::import {
namespace {

constexpr std::string_view categoryMark = "$CATEGORY:";
constexpr std::string_view lineBlanks = " \t\r\f\v";
constexpr int end = std::streambuf::traits_type::eof();

const std::string tooLong =
    "the question is longer than 4 MiB; questions are separated by a blank line";

} // namespace

bool GiftBlockReader::readLine()
{
    m_line.clear();
    // Reading one byte first tells the end of the file from an empty line, which is still a line
    // and returns true.
    int c = m_in.sbumpc();
    if (c == end)
        return false;
    if (m_lineNumber == std::numeric_limits<int>::max())
        throw SourceError(m_lineNumber, 0, "the file has more lines than a question file may");
    ++m_lineNumber;
    for (; c != end && c != '\n'; c = m_in.sbumpc()) {
        if (m_line.size() == maxGiftQuestionBytes)
            throw SourceError(m_lineNumber, 0, tooLong);
        m_line += static_cast<char>(c);
    }
    if (!m_line.empty() && m_line.back() == '\r')
        m_line.pop_back();
    return true;
}

std::optional<GiftBlock> GiftBlockReader::next()
{
    GiftBlock block;
    while (readLine()) {
        // On a blank line the search gives npos, which min() turns into the line's length, leaving
        // no content.
        const std::size_t indent = std::min(m_line.find_first_not_of(lineBlanks), m_line.size());
        const std::string_view content = std::string_view(m_line).substr(indent);
        if (content.empty()) {
            if (!block.lines.empty())
                return block;
            continue;
        }
        if (content.starts_with("//"))
            continue;
        if (content.starts_with(categoryMark)) {
            if (!block.lines.empty())
                throw SourceError(m_lineNumber, static_cast<int>(indent) + 1,
                                  "a $CATEGORY line inside a question; put a blank line before it");
            const std::string_view path = content.substr(categoryMark.size());
            const std::size_t first = path.find_first_not_of(lineBlanks);
            m_category = first == std::string_view::npos
                             ? std::string()
                             : std::string(path.substr(first, path.find_last_not_of(lineBlanks) - first + 1));
            continue;
        }
        // With >= there is still room for the '\n' that joins this line to the block.
        if (block.text.size() + m_line.size() >= maxGiftQuestionBytes)
            throw SourceError(block.lines.empty() ? m_lineNumber : block.firstLine(), 0, tooLong);
        if (!block.lines.empty())
            block.text += '\n';
        // Taken after the '\n' is added: when the first line is "Q {", the second starts at offset
        // 4. Offsets rise from 0, as the search in GiftBlock::where() requires.
        block.lines.push_back({block.text.size(), m_lineNumber});
        block.text += m_line;
    }
    if (block.lines.empty())
        return std::nullopt;
    return block;
}

} // namespace quiz::questions::import
