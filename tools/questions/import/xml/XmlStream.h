#pragma once

#include "ImportedQuestion.h"
#include "XmlEvents.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

struct _xmlParserCtxt;

namespace quiz::questions::import {

// Elements nest no deeper than this in a question file; deeper is a file made to hurt the reader.
inline constexpr std::size_t maxXmlDepth = 64;

// Streams an XML file through libxml2's push parser a chunk at a time and hands its elements and
// text to the events as the parser meets them, with line() and column() telling where each is.
// read() parses chunks until an event has called pause() or the document ends, and returns false
// once it has ended; a fault met after a pause in the same chunk waits for the next read(). No DTD
// is ever read and no entity may be declared, so the memory stays flat whatever the file holds;
// every fault, the events' own included, leaves read() as a SourceError naming the line.
class XmlStream {
public:
    XmlStream(std::streambuf& bytes, Encoding encoding, XmlEvents& events);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    bool read();
    void pause();

    int line() const;     // from 1
    int column() const;   // in characters, from 1

private:
    struct ParserFree {
        void operator()(_xmlParserCtxt* parser) const;
    };
    // A name as libxml2's dictionary holds it, for as long as the parser lives.
    struct Name {
        const unsigned char* prefix;
        const unsigned char* local;
        std::string_view text(std::string& room) const;
    };
    struct OpenElement {
        Name name;
        int line;
    };
    struct Position {
        int line;
        int column;
    };
    friend struct XmlCallbacks;

    void feed();
    template <class Action> void guard(Action&& action);
    const char* const* attributePairs(const unsigned char** attributes, int count);
    Position here() const;
    Position tagStart() const;
    Position referenceStart(std::string_view name) const;
    void checkEncoding();
    void noteLibraryFault(const void* error);
    std::string faultMessage(int code, const char* libraryMessage, const char* name) const;
    std::optional<unsigned char> badUtf8Byte() const;

    std::streambuf& m_bytes;
    XmlEvents& m_events;
    std::unique_ptr<_xmlParserCtxt, ParserFree> m_parser;
    bool m_checksUtf8;                  // a fault at a byte that is not UTF-8 is an encoding fault
    std::optional<std::string> m_declaredEncoding;
    std::vector<OpenElement> m_open;
    std::string m_chunk;
    std::string m_attributeText;        // the values of one start tag, each ended by a NUL
    std::vector<const char*> m_attributePairs;
    std::string m_nameRoom;             // a prefixed name, put together
    Position m_at{1, 1};                // of the event being heard
    bool m_rootSeen = false;            // an element has begun
    bool m_lastFed = false;             // the end of the bytes has been handed to the parser
    bool m_pauseAsked = false;
    std::exception_ptr m_fault;         // the parser's or an event's, raised once the reader has paused
};

} // namespace quiz::questions::import
