/*
 * Each call takes one block, parses it and stamps the result with a running number from 1 and the
 * block reader's category.
 */
#include "GiftReader.h"

#include "GiftQuestionParser.h"

namespace quiz::questions::import {

std::optional<SourceQuestion> GiftReader::next()
{
    const std::optional<GiftBlock> block = m_blocks.next();
    if (!block)
        return std::nullopt;
    SourceQuestion question = parseGiftQuestion(*block);
    question.number = ++m_count;
    question.category = m_blocks.category();
    return question;
}

} // namespace quiz::questions::import
