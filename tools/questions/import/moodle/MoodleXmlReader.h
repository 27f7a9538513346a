#pragma once

#include "ImportedQuestion.h"
#include "XmlStream.h"

#include <deque>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions::import {

// Reads Moodle's XML question export (<quiz><question type="...">), one question per next(), so
// that a bank of any size streams. A category entry names the category of the questions after it
// and is no question itself; every other question is yielded, with the reason when its type, its
// <single> or its media keep it out of the game.
class MoodleXmlReader final : public QuestionSource, private XmlEvents {
public:
    // A question's text past this is no question; answers past this are only counted, and a
    // question with that many is skipped anyway.
    static constexpr std::size_t questionLimit = 1024 * 1024;
    static constexpr std::size_t answerLimit = 32;

    MoodleXmlReader(std::streambuf& bytes, Encoding encoding);

    std::optional<SourceQuestion> next() override;

private:
    // What an open element is to the question being read.
    enum class Part { Other, Question, QuestionText, Answer, Category, Single, Shuffle, Image, Text };

    struct DraftAnswer {
        std::string text;
        bool textTaken = false;
        std::optional<TextFormat> format;   // the question text's when the answer names none
        double fraction = 0;
    };
    struct Draft {
        int line = 0;
        std::string type;
        std::string stem;
        bool stemTaken = false;
        bool stemTextTaken = false;
        TextFormat stemFormat = TextFormat::Html;
        std::vector<DraftAnswer> answers;
        std::size_t answersLeftOut = 0;
        std::size_t bytes = 0;              // of text taken, for questionLimit
        std::optional<std::string> single;
        std::optional<std::string> shuffle;
        bool media = false;
        std::string category;               // a category entry's path, in <text> or bare
    };

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view text) override;

    Part partOf(std::string_view name, const XmlAttributes& attributes);
    Part questionPart(std::string_view name, const XmlAttributes& attributes);
    void beginQuestion(const XmlAttributes& attributes);
    void finishQuestion();
    std::string& textTarget();
    void take(std::string& target, std::string_view text);

    XmlStream m_stream;
    std::vector<Part> m_parts;   // one for each open element
    Draft m_draft;
    std::string m_category;      // from the last category entry
    std::size_t m_count = 0;
    std::deque<SourceQuestion> m_ready;
};

} // namespace quiz::questions::import
