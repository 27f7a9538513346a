#pragma once

#include "ImportedQuestion.h"
#include "XmlEvents.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

struct XML_ParserStruct;

namespace quiz::questions::import {

// Elements nest no deeper than this in a question file; deeper is a file made to hurt the reader.
inline constexpr std::size_t maxXmlDepth = 64;

// Streams an XML file through expat a chunk at a time and hands its elements and text to the
// events, one event at a time with line() and column() telling where it is. read() parses until an
// event calls pause() or the document ends, and returns false once it has ended. No DTD is ever
// read and no entity may be declared, so the memory stays flat whatever the file holds; every
// fault, the events' own included, leaves read() as a SourceError naming the line.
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
        void operator()(XML_ParserStruct* parser) const;
    };
    struct OpenElement {
        std::string name;
        int line;
    };
    friend struct XmlCallbacks;

    bool settle(int status);
    [[noreturn]] void fail();
    std::string faultMessage(int code) const;
    std::optional<unsigned char> badUtf8Byte() const;
    template <class Event> void deliver(Event&& event);

    std::streambuf& m_bytes;
    XmlEvents& m_events;
    std::unique_ptr<XML_ParserStruct, ParserFree> m_parser;
    bool m_checksUtf8;                  // a fault at a byte that is not UTF-8 is an encoding fault
    std::optional<std::string> m_declaredEncoding;
    std::vector<OpenElement> m_open;
    bool m_started = false;             // the first bytes have been read
    bool m_lastFed = false;             // the end of the bytes has been handed to expat
    bool m_paused = false;
    bool m_ended = false;
    std::exception_ptr m_failure;       // what an event threw
};

} // namespace quiz::questions::import
