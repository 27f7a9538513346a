/*
 * Each call reads the XML stream until a finished question waits in the queue. The events keep a
 * stack with one part for each open element and fill a single draft, which is replaced when a
 * <question> opens and turned into a result when it closes. A question of type "category" gives no
 * result but sets the category for those after it, so the order of the file matters.
 */
#include "MoodleXmlReader.h"

#include "SkipReasons.h"
#include "XmlSpace.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace quiz::questions::import {
namespace {

// Moodle's names for its text formats; a name it does not know it reads as HTML, and so do we.
TextFormat formatNamed(std::string_view name)
{
    name = withoutXmlSpace(name);
    if (name == "moodle_auto_format" || name == "wiki_like")
        return TextFormat::MoodleAuto;
    if (name == "markdown")
        return TextFormat::Markdown;
    if (name == "plain_text")
        return TextFormat::Plain;
    return TextFormat::Html;
}

// <single> and <shuffleanswers> hold "true"/"false" in new exports and 1/0 in old ones; as for
// Moodle, an empty one says no.
bool saysNo(std::string_view value)
{
    value = withoutXmlSpace(value);
    return value.empty() || value == "0" || value == "false" || value == "FALSE" || value == "False";
}

// The plus sign is taken off because from_chars does not accept one: "+50" gives 50. It does
// accept "inf" and "nan", hence the test for a finite value.
double fractionOf(std::string_view text, int line, int column)
{
    const std::string_view number = withoutXmlSpace(text);
    const std::string_view digits = number.starts_with('+') ? number.substr(1) : number;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw SourceError(line, column,
                          "the answer's fraction \"" + std::string(text) + "\" is not a number (percent of the credit)");
    return value;
}

// Why a question of this type is no row; nullopt for multiple choice, which may be one.
std::optional<std::string> typeReason(std::string_view type)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> known = {{
        {"truefalse", skip_reason::trueFalse},
        {"shortanswer", skip_reason::shortAnswer},
        {"numerical", skip_reason::numerical},
        {"match", skip_reason::matching},
        {"matching", skip_reason::matching},
        {"essay", skip_reason::essay},
        {"cloze", skip_reason::cloze},
        {"multianswer", skip_reason::cloze},
        {"description", skip_reason::description},
    }};
    if (type == "multichoice")
        return std::nullopt;
    for (const auto& [name, reason] : known)
        if (type == name)
            return std::string(reason);
    // The type must not be empty here, which beginQuestion() ensures. An unlisted type such as
    // "ordering" gives "an ordering question".
    const bool vowel = std::string_view("aeiouAEIOU").find(type.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(type) + " question";
}

// "$course$/top/Mod 3/08 - Input//Output" is "Mod 3/08 - Input/Output" to an author: the context
// ($course$, $system$ ...) and the "top" every context has since Moodle 3.5 say nothing, and "//"
// is how Moodle writes a "/" inside a name.
std::string categoryName(std::string_view path)
{
    // Starts with one empty name, and each single slash opens another. "a//b/c" splits into "a/b"
    // and "c"; the i++ steps over the second slash of a pair.
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '/')
            names.back() += path[i];
        else if (i + 1 < path.size() && path[i + 1] == '/')
            names.back() += path[i++];
        else
            names.emplace_back();
    }
    std::string name;
    bool first = true;
    for (const std::string& part : names) {
        const std::string_view text = withoutXmlSpace(part);
        const bool context = first && text.size() >= 2 && text.front() == '$' && text.back() == '$';
        // With nothing kept yet, "top" is the context's own; after a real name it is an author's,
        // so "Algebra/top" stays whole.
        const bool top = text == "top" && name.empty();
        first = false;
        if (text.empty() || context || top)
            continue;
        name += (name.empty() ? "" : "/") + std::string(text);
    }
    return name;
}

} // namespace

MoodleXmlReader::MoodleXmlReader(std::streambuf& bytes, Encoding encoding) : m_stream(bytes, encoding, *this) {}

std::optional<SourceQuestion> MoodleXmlReader::next()
{
    // One read may finish no question, for instance when it ends a category, so reading goes on
    // until something is queued or the input ends. The queue is tested again afterwards because
    // the last read may have filled it.
    while (m_ready.empty() && m_stream.read()) {
    }
    if (m_ready.empty())
        return std::nullopt;
    SourceQuestion question = std::move(m_ready.front());
    m_ready.pop_front();
    return question;
}

void MoodleXmlReader::startElement(std::string_view name, const XmlAttributes& attributes)
{
    m_parts.push_back(partOf(name, attributes));
}

// Looks at the parent, still the top of the stack, to decide what the new element means. Anything
// unexpected becomes Other, and so does everything inside it; that keeps the <text> of an answer's
// feedback from being taken for the answer's own.
MoodleXmlReader::Part MoodleXmlReader::partOf(std::string_view name, const XmlAttributes& attributes)
{
    if (m_parts.empty()) {
        if (name != "quiz")
            throw SourceError(m_stream.line(), m_stream.column(),
                              "the top element is <" + std::string(name) +
                                  ">, not <quiz>: this is no Moodle XML question file");
        return Part::Other;
    }
    // The parent is <quiz>, which is itself an Other, so its children need their own test ahead of
    // the switch.
    if (m_parts.size() == 1) {
        if (name != "question")
            return Part::Other;
        beginQuestion(attributes);
        return Part::Question;
    }
    switch (m_parts.back()) {
    case Part::Question:
        return questionPart(name, attributes);
    case Part::QuestionText:
    case Part::Answer: {
        const bool ofStem = m_parts.back() == Part::QuestionText;
        // A reference, so the exchange below marks the stem or the open answer itself, and a
        // second <text> there is ignored. The last answer is the open one, as questionPart() added
        // it when it started.
        bool& taken = ofStem ? m_draft.stemTextTaken : m_draft.answers.back().textTaken;
        if (name == "file")
            m_draft.media = true;
        if (name != "text" || std::exchange(taken, true))
            return Part::Other;
        return Part::Text;
    }
    case Part::Category:
        return name == "text" ? Part::Text : Part::Other;
    case Part::Text:
        // Read on as an Other, the element would lose its text from the middle of the stem or
        // answer without a word.
        throw SourceError(m_stream.line(), m_stream.column(),
                          "<" + std::string(name) + "> inside <text>: put HTML in <![CDATA[ ... ]]>");
    default:
        return Part::Other;
    }
}

// The parts of a question read; of repeated ones (old exports write <shuffleanswers> twice), the
// first counts, as for Moodle.
MoodleXmlReader::Part MoodleXmlReader::questionPart(std::string_view name, const XmlAttributes& attributes)
{
    if (name == "questiontext" && !std::exchange(m_draft.stemTaken, true)) {
        // A format attribute that is missing counts as HTML.
        m_draft.stemFormat = formatNamed(attributes.value("format").value_or("html"));
        return Part::QuestionText;
    }
    if (name == "answer") {
        // The format stays unset when the answer names none; finishQuestion() fills in the stem's,
        // which may come later in the file.
        DraftAnswer answer;
        if (const auto format = attributes.value("format"))
            answer.format = formatNamed(*format);
        if (const auto fraction = attributes.value("fraction"))
            answer.fraction = fractionOf(*fraction, m_stream.line(), m_stream.column());
        // An answer past the limit is counted, and its text is dropped as Other. Its fraction has
        // been read by now, so a malformed one still stops the import.
        if (m_draft.answers.size() == answerLimit) {
            ++m_draft.answersLeftOut;
            return Part::Other;
        }
        m_draft.answers.push_back(std::move(answer));
        return Part::Answer;
    }
    if (name == "single" && !m_draft.single) {
        // The empty string marks the element as seen, so a repeated one is ignored. If no text
        // follows, it stays empty and saysNo() takes it as a no.
        m_draft.single.emplace();
        return Part::Single;
    }
    if (name == "shuffleanswers" && !m_draft.shuffle) {
        m_draft.shuffle.emplace();
        return Part::Shuffle;
    }
    if (name == "image" || name == "image_base64")   // Moodle 1.9's media, outside the text
        return Part::Image;
    if (name == "category")
        return Part::Category;
    return Part::Other;
}

void MoodleXmlReader::beginQuestion(const XmlAttributes& attributes)
{
    const std::string_view type = withoutXmlSpace(attributes.value("type").value_or(""));
    if (type.empty())
        throw SourceError(m_stream.line(), m_stream.column(),
                          "a <question> without a type (type=\"multichoice\", \"category\" ...)");
    // A fresh draft, so that no answer, flag or byte count carries over from the question before.
    m_draft = Draft{};
    m_draft.line = m_stream.line();
    m_draft.type = type;
}

void MoodleXmlReader::characters(std::string_view text)
{
    switch (m_parts.back()) {
    case Part::Text:
    case Part::Category:   // the old form, the path bare in <category>
        // With a <text> inside <category>, the blanks around it land in the path as well;
        // categoryName() trims each part, so they do no harm.
        take(textTarget(), text);
        break;
    case Part::Single:
        take(*m_draft.single, text);
        break;
    case Part::Shuffle:
        take(*m_draft.shuffle, text);
        break;
    case Part::Image:
        // The image data is neither stored nor counted; one piece that is not blank is enough to
        // set the flag.
        m_draft.media = m_draft.media || !withoutXmlSpace(text).empty();
        break;
    default:
        break;
    }
}

// The stem, answers, category and flags of one question share the count, and the test comes before
// the append, so a draft cannot outgrow the limit.
void MoodleXmlReader::take(std::string& target, std::string_view text)
{
    m_draft.bytes += text.size();
    if (m_draft.bytes > questionLimit)
        throw SourceError(m_draft.line, 0,
                          "the question at line " + std::to_string(m_draft.line) +
                              " holds more than 1 MiB of text; is this a Moodle XML export?");
    target += text;
}

std::string& MoodleXmlReader::textTarget()
{
    // A Text part is made under a stem, an answer or a category, so the element below it on the
    // stack exists and tells whose text this is.
    const Part owner = m_parts.back() == Part::Text ? m_parts[m_parts.size() - 2] : m_parts.back();
    if (owner == Part::QuestionText)
        return m_draft.stem;
    if (owner == Part::Answer)
        return m_draft.answers.back().text;
    return m_draft.category;
}

// The part is popped first, and a closing <question> then queues its result and pauses the stream,
// so that next() can hand it over before more is read.
void MoodleXmlReader::endElement(std::string_view)
{
    const Part part = m_parts.back();
    m_parts.pop_back();
    if (part != Part::Question)
        return;
    finishQuestion();
    m_stream.pause();
}

void MoodleXmlReader::finishQuestion()
{
    if (m_draft.type == "category") {
        // Returns before the count goes up, so category entries take no question number.
        m_category = categoryName(m_draft.category);
        return;
    }
    SourceQuestion question;
    question.line = m_draft.line;
    question.number = ++m_count;
    question.category = m_category;
    // Moodle trims every text it imports; so do we.
    question.stem = {std::string(withoutXmlSpace(m_draft.stem)), m_draft.stemFormat};
    for (const DraftAnswer& answer : m_draft.answers)
        question.answers.push_back(
            {{std::string(withoutXmlSpace(answer.text)), answer.format.value_or(m_draft.stemFormat)}, answer.fraction});
    question.answersLeftOut = m_draft.answersLeftOut;
    // Without the element the order is not fixed; an empty element says no to shuffling and fixes
    // it.
    question.keepOrder = m_draft.shuffle && saysNo(*m_draft.shuffle);
    // The first reason found stands: the type, then several right choices, then media. An essay
    // with a picture is skipped as an essay.
    question.skip = typeReason(m_draft.type);
    if (!question.skip && m_draft.single && saysNo(*m_draft.single))
        question.skip = skip_reason::severalChoices;
    if (!question.skip && m_draft.media)
        question.skip = skip_reason::media;
    m_ready.push_back(std::move(question));
}

} // namespace quiz::questions::import
