/*
 * Makes numbered questions and writes them out as text in the formats the import tests feed to the
 * tool. Where answers are listed, the right one comes first. Texts are inserted without escaping,
 * and each format uses a fixed number of lines per question, so tests can break a bank on purpose
 * and predict the reported line.
 */
#include "QuestionBanks.h"

namespace quiz::questions::banks {

// The edit runs after the default texts are filled in, so it can replace or extend them. A count
// of zero or less gives an empty list.
std::vector<MadeQuestion> madeQuestions(int count, const std::function<void(int, MadeQuestion&)>& edit)
{
    std::vector<MadeQuestion> questions;
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        MadeQuestion question{"Question " + number + "?", "right " + number,
                              {"wrong " + number + " a", "wrong " + number + " b", "wrong " + number + " c"}};
        // Calling an empty std::function would throw.
        if (edit)
            edit(n, question);
        questions.push_back(std::move(question));
    }
    return questions;
}

std::string moodleXml(const std::vector<MadeQuestion>& questions)
{
    // The fraction is 100 for the right answer and 0 for a wrong one.
    const auto answer = [](const std::string& text, int fraction) {
        return "    <answer fraction=\"" + std::to_string(fraction) + "\" format=\"html\"><text><![CDATA[<p>" + text +
               "</p>]]></text></answer>\n";
    };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const MadeQuestion& q : questions) {
        out += "  <question type=\"multichoice\">\n    <questiontext format=\"html\"><text><![CDATA[<p>" + q.stem +
               "</p>]]></text></questiontext>\n    <single>true</single>\n" + answer(q.right, 100);
        for (const std::string& wrong : q.wrong)
            out += answer(wrong, 0);
        out += "  </question>\n";
    }
    return out + "</quiz>\n";
}

std::string gift(const std::vector<MadeQuestion>& questions)
{
    std::string out;
    for (const MadeQuestion& q : questions)
        out += q.stem + " {=" + q.right + " ~" + q.wrong[0] + " ~" + q.wrong[1] + " ~" + q.wrong[2] + "}\n\n";
    return out;
}

std::string aiken(const std::vector<MadeQuestion>& questions)
{
    std::string out;
    for (const MadeQuestion& q : questions)
        out += q.stem + "\nA. " + q.right + "\nB. " + q.wrong[0] + "\nC. " + q.wrong[1] + "\nD. " + q.wrong[2] +
               "\nANSWER: A\n\n";
    return out;
}

std::string openTrivia(const std::vector<MadeQuestion>& questions)
{
    std::string out = "{\"response_code\":0,\"results\":[";
    // Comparing addresses finds the first element, which gets no comma. This relies on looping by
    // reference, since a copy would have another address.
    for (const MadeQuestion& q : questions)
        out += std::string(&q == &questions.front() ? "" : ",") + "\n{\"category\":\"" + q.category +
               "\",\"type\":\"multiple\",\"difficulty\":\"" + q.difficulty + "\",\"question\":\"" + q.stem +
               "\",\"correct_answer\":\"" + q.right + "\",\"incorrect_answers\":[\"" + q.wrong[0] + "\",\"" +
               q.wrong[1] + "\",\"" + q.wrong[2] + "\"]}";
    return out + "]}\n";
}

// Writes only the stem and the right answer of each question; the wrong answers are left out.
std::string kvtml(const std::vector<MadeQuestion>& questions)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n  <entries>\n";
    for (std::size_t id = 0; id < questions.size(); ++id)
        out += "    <entry id=\"" + std::to_string(id) + "\"><translation id=\"0\"><text>" + questions[id].stem +
               "</text></translation><translation id=\"1\"><text>" + questions[id].right +
               "</text></translation></entry>\n";
    return out + "  </entries>\n</kvtml>\n";
}

} // namespace quiz::questions::banks
