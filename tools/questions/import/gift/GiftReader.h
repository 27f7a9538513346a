#pragma once

#include "GiftBlockReader.h"
#include "ImportedQuestion.h"

#include <cstddef>
#include <optional>
#include <streambuf>

namespace quiz::questions::import {

// Reads Moodle's GIFT text, UTF-8 without a byte-order mark, one question at a time; throws
// SourceError with the line and column of the first text that breaks this grammar:
//
//   file       = { blank-line | comment | category | question } ;
//   blank-line = { blank } line-end ;                     blank: space, tab, CR, FF, VT
//   comment    = { blank } "//" { any } line-end ;        dropped, inside a question too
//   category   = { blank } "$CATEGORY:" path line-end ;   only between questions; the trimmed path
//                                                         holds for the questions after it
//   question   = lines that are not blank, up to a blank line or the end of the file:
//                [ "::" title "::" ] [ format ] text [ "{" body "}" text ] ;
//   format     = "[html]" | "[moodle]" | "[markdown]" | "[plain]" ;
//   body       = [ general ]                                       essay
//              | "#" { char - "{" - "}" }                          numerical
//              | ( "T" | "TRUE" | "F" | "FALSE" ) { "#" { char - "{" - "}" } }   true/false, any case
//              | answer { answer } [ general ] ;                   multiple choice, short answer, matching
//   answer     = ( "=" | "~" ) [ "%" number "%" ] [ format ] answer-text { "#" feedback } ;
//   answer-text = { char - "=" - "~" - "#" - "{" - "}" } ;
//   feedback   = { char - "=" - "~" - "#" - "{" - "}" } ;          dropped
//   general    = "####" { char - "{" - "}" } ;                     dropped
//   title      = { char - "::" - "{" - "}" } ;                     dropped
//   text       = { char - "{" - "}" } ;                            must not start with ":"
//   char       = any character | "\=" | "\~" | "\#" | "\{" | "\}" | "\:" | "\\" | "\n" ;
//
// Line ends are LF or CR LF. Blanks and line ends may stand between the parts of a body; texts
// and answers are trimmed. An escape stands for its character ("\n" for a line end); a backslash
// before anything else is itself. A weight is a percentage from -100 to 100. The stem is the
// text, with "_____" where the braces stood when text follows them. A text without a format is
// [moodle], an answer without one takes the stem's. A body of answers is multiple choice when
// one of them starts with "~", else a matching question when an answer holds "->", else a
// short-answer question; a question of any kind but multiple choice is given with its skip.
class GiftReader : public QuestionSource {
public:
    explicit GiftReader(std::streambuf& in) : m_blocks(in) {}

    std::optional<SourceQuestion> next() override;

private:
    GiftBlockReader m_blocks;
    std::size_t m_count = 0;
};

} // namespace quiz::questions::import
