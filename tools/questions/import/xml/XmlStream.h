#pragma once

#include "ImportedQuestion.h"
#include "XmlEvents.h"

#include <cstddef>
#include <cstdint>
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
// text to the events, one event at a time with line() and column() telling where it is. read()
// hands out events until one calls pause() or the document ends, and returns false once it has
// ended. No DTD is ever read and no entity may be declared, so the memory stays flat whatever the
// file holds; every fault, the events' own included, leaves read() as a SourceError naming the line.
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
    struct OpenElement {
        std::string name;
        int line;
    };
    struct Position {
        int line;
        int column;
    };
    // One event the parser has met and no reader has heard yet; its strings live in m_arena.
    struct QueuedEvent {
        enum class Kind : std::uint8_t { Start, End, Text } kind;
        std::uint32_t text;           // arena offset of the name or the text
        std::uint32_t length;
        std::uint32_t attributes;     // first index in m_attributeOffsets, with Start
        std::uint32_t attributeCount; // names and values
        Position at;
    };
    friend struct XmlCallbacks;

    void feed();
    void deliver(const QueuedEvent& event);
    template <class Action> void guard(Action&& action);
    std::uint32_t keep(std::string_view text);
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
    std::vector<OpenElement> m_open;    // as the parser has met them, ahead of the events
    std::vector<QueuedEvent> m_queue;
    std::size_t m_next = 0;             // the first of m_queue not yet handed out
    std::string m_arena;
    std::vector<std::uint32_t> m_attributeOffsets;
    std::vector<const char*> m_attributePairs;
    Position m_at{1, 1};                // of the event being handed out
    bool m_rootSeen = false;            // an element has begun
    bool m_lastFed = false;             // the end of the bytes has been handed to the parser
    bool m_pauseAsked = false;
    std::exception_ptr m_fault;         // met by the parser, raised once the events before it are out
    std::exception_ptr m_failure;       // what an event threw
};

} // namespace quiz::questions::import
