#include "text/MarkdownText.h"

#include "jet/Utf8.h"
#include "text/CollapsedText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions::import::text {
namespace {

// A piece of the text: plain characters, or a run of '*' or '_' that may open or close emphasis.
struct Piece {
    std::string text;        // plain characters; empty for a run
    char mark = 0;           // '*' or '_' for a run
    std::size_t count = 0;   // the run's marks not yet paired
    std::size_t length = 0;  // the run's length as written
    bool canOpen = false;
    bool canClose = false;
    // The runs still waiting for a partner, as a list through the pieces.
    std::ptrdiff_t previous = -1;
    std::ptrdiff_t next = -1;
};

bool isAsciiPunctuation(char32_t c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0xA0;
}

bool isPunctuation(char32_t c)
{
    return isAsciiPunctuation(c) || (c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA) ||
           (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) || (c >= 0x3001 && c <= 0x3003);
}

// The characters either side of a run; the start and the end of the text count as blanks, as
// CommonMark has it.
char32_t characterBefore(std::string_view text, std::size_t pos)
{
    if (pos == 0)
        return ' ';
    std::size_t start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    const auto c = jet::nextUtf8CodePoint(text, start);
    return c ? *c : static_cast<char32_t>(0xFFFD);
}

char32_t characterAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return ' ';
    const auto c = jet::nextUtf8CodePoint(text, pos);
    return c ? *c : static_cast<char32_t>(0xFFFD);
}

Piece markRun(std::string_view text, std::size_t pos, std::size_t length)
{
    const char32_t before = characterBefore(text, pos);
    const char32_t after = characterAt(text, pos + length);
    const bool leftFlanking = !isBlank(after) && (!isPunctuation(after) || isBlank(before) || isPunctuation(before));
    const bool rightFlanking = !isBlank(before) && (!isPunctuation(before) || isBlank(after) || isPunctuation(after));
    Piece run;
    run.mark = text[pos];
    run.count = run.length = length;
    if (run.mark == '*') {
        run.canOpen = leftFlanking;
        run.canClose = rightFlanking;
    } else {   // an underscore inside a word is no emphasis
        run.canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
        run.canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
    }
    return run;
}

std::vector<Piece> piecesOf(std::string_view markdown)
{
    std::vector<Piece> pieces;
    auto plain = [&pieces](std::string_view chars) {
        if (pieces.empty() || pieces.back().mark != 0)
            pieces.emplace_back();
        pieces.back().text += chars;
    };
    for (std::size_t pos = 0; pos < markdown.size();) {
        const char c = markdown[pos];
        const bool escape = c == '\\' && pos + 1 < markdown.size() &&
                            isAsciiPunctuation(static_cast<unsigned char>(markdown[pos + 1]));
        if (escape) {
            plain(markdown.substr(pos + 1, 1));
            pos += 2;
        } else if (c == '*' || c == '_') {
            const std::size_t length = std::min(markdown.find_first_not_of(c, pos), markdown.size()) - pos;
            pieces.push_back(markRun(markdown, pos, length));
            pos += length;
        } else {
            plain(markdown.substr(pos, 1));
            ++pos;
        }
    }
    return pieces;
}

// Openers are looked for below a closer only as far as a closer of the same kind looked before
// without finding one, so a long text of unpaired marks is not searched again and again.
std::size_t bottomKind(const Piece& closer)
{
    return (closer.mark == '*' ? 0 : 6) + (closer.canOpen ? 3 : 0) + closer.length % 3;
}

// CommonMark's "rule of three": a run that can both open and close pairs with another only when
// their lengths do not add up to a multiple of three, unless both are such multiples.
bool canPair(const Piece& opener, const Piece& closer)
{
    if (opener.mark != closer.mark || !opener.canOpen || opener.count == 0)
        return false;
    const bool either = opener.canClose || closer.canOpen;
    return !(either && (opener.length + closer.length) % 3 == 0 && (opener.length % 3 != 0 || closer.length % 3 != 0));
}

// Pairs the runs as CommonMark's emphasis processing does; what is left of each run is literal.
void pairRuns(std::vector<Piece>& pieces)
{
    std::ptrdiff_t first = -1, last = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].mark == 0)
            continue;
        const auto index = static_cast<std::ptrdiff_t>(i);
        pieces[i].previous = last;
        (last >= 0 ? pieces[static_cast<std::size_t>(last)].next : first) = index;
        last = index;
    }
    auto at = [&pieces](std::ptrdiff_t i) -> Piece& { return pieces[static_cast<std::size_t>(i)]; };
    auto unlink = [&](std::ptrdiff_t i) {
        if (at(i).previous >= 0)
            at(at(i).previous).next = at(i).next;
        if (at(i).next >= 0)
            at(at(i).next).previous = at(i).previous;
    };
    std::array<std::ptrdiff_t, 12> bottom;
    bottom.fill(-1);
    for (std::ptrdiff_t current = first; current >= 0;) {
        Piece& closer = at(current);
        if (!closer.canClose) {
            current = closer.next;
            continue;
        }
        std::ptrdiff_t opener = closer.previous;
        while (opener >= 0 && opener != bottom[bottomKind(closer)] && !canPair(at(opener), closer))
            opener = at(opener).previous;
        if (opener >= 0 && opener != bottom[bottomKind(closer)]) {
            const std::size_t used = at(opener).count >= 2 && closer.count >= 2 ? 2 : 1;
            at(opener).count -= used;
            closer.count -= used;
            at(opener).next = current;   // runs between the pair stay literal
            closer.previous = opener;
            if (at(opener).count == 0)
                unlink(opener);
            if (closer.count == 0) {
                const std::ptrdiff_t next = closer.next;
                unlink(current);
                current = next;
            }
            continue;
        }
        bottom[bottomKind(closer)] = closer.previous;
        const std::ptrdiff_t next = closer.next;
        if (!closer.canOpen)
            unlink(current);
        current = next;
    }
}

} // namespace

std::string markdownToText(std::string_view markdown)
{
    std::vector<Piece> pieces = piecesOf(markdown);
    pairRuns(pieces);
    CollapsedText out;
    for (const Piece& piece : pieces)
        out.append(piece.mark == 0 ? piece.text : std::string(piece.count, piece.mark));
    return std::move(out).take();
}

bool hasMarkdownImage(std::string_view markdown)
{
    const std::size_t start = markdown.find("![");
    return start != std::string_view::npos && markdown.find("](", start) != std::string_view::npos;
}

} // namespace quiz::questions::import::text
