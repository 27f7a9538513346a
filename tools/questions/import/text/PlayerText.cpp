/*
 * Picks the conversion by the source's format, then adds what only the raw source can tell about
 * media.
 */
#include "text/PlayerText.h"

#include "text/CollapsedText.h"
#include "text/HtmlText.h"
#include "text/MarkdownText.h"
#include "text/MediaReference.h"

namespace quiz::questions::import::text {

PlayerText playerText(const SourceText& source)
{
    PlayerText out;
    switch (source.format) {
    case TextFormat::Html:
    case TextFormat::MoodleAuto:
        out = htmlToText(source.text);
        break;
    case TextFormat::Markdown:   // markdown lets HTML through, tags and entities alike
        out = htmlToText(markdownToText(source.text));
        // The HTML pass reports media tags only, so markdown's own image syntax is looked for
        // separately.
        out.refersToMedia = out.refersToMedia || hasMarkdownImage(source.text);
        break;
    case TextFormat::Plain:
        out.text = collapseBlanks(source.text);
        break;
    }
    // The source is searched, not the result, because an address inside a tag's attribute is gone
    // from the converted text.
    out.refersToMedia = out.refersToMedia || mentionsStoredFile(source.text);
    return out;
}

} // namespace quiz::questions::import::text
