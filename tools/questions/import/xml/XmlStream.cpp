#include "XmlStream.h"

#include "jet/Cp1252.h"
#include "jet/Utf8.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <new>
#include <string_view>

namespace quiz::questions::import {
namespace {

constexpr int chunkSize = 64 * 1024;

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool namesUtf8(std::string_view encoding) { return sameName(encoding, "UTF-8") || sameName(encoding, "UTF8"); }

// Expat knows UTF-8, UTF-16, Latin-1 and ASCII; Windows' own code page is the one more that
// authors' files declare.
bool namesCp1252(std::string_view encoding)
{
    return sameName(encoding, "windows-1252") || sameName(encoding, "cp1252");
}

// A byte-order mark or a "<" in two bytes: expat reads the file as UTF-16.
bool startsAsUtf16(std::string_view start)
{
    return start.starts_with("\xFE\xFF") || start.starts_with("\xFF\xFE") || start.starts_with(std::string_view("\0<", 2)) ||
           start.starts_with(std::string_view("<\0", 2));
}

std::string hexByte(unsigned char byte)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

int clamped(XML_Size value) { return static_cast<int>(std::min<XML_Size>(value, INT_MAX)); }

} // namespace

// The C callbacks expat calls. Each hands its event to the stream, which turns an exception into
// a stop, so that no exception crosses expat's C frames.
struct XmlCallbacks {
    static XmlStream& stream(void* data) { return *static_cast<XmlStream*>(data); }

    static void start(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        XmlStream& s = stream(data);
        s.deliver([&] {
            if (s.m_open.size() >= maxXmlDepth)
                throw SourceError(s.line(), s.column(),
                                  "elements nest deeper than " + std::to_string(maxXmlDepth) +
                                      " levels, which no question file needs");
            s.m_open.push_back({name, s.line()});
            s.m_events.startElement(name, XmlAttributes(attributes));
        });
    }

    static void end(void* data, const XML_Char* name)
    {
        XmlStream& s = stream(data);
        s.deliver([&] {
            s.m_open.pop_back();
            s.m_events.endElement(name);
        });
    }

    static void text(void* data, const XML_Char* text, int length)
    {
        XmlStream& s = stream(data);
        s.deliver([&] { s.m_events.characters(std::string_view(text, static_cast<std::size_t>(length))); });
    }

    // Refused at the declaration, before any of it can be expanded: a question file needs no
    // entity, and a file that declares them may be built to blow up (a "billion laughs").
    static void entityDeclaration(void* data, const XML_Char* name, int, const XML_Char*, int, const XML_Char*,
                                  const XML_Char*, const XML_Char*, const XML_Char*)
    {
        XmlStream& s = stream(data);
        s.deliver([&] {
            throw SourceError(s.line(), s.column(),
                              "the DOCTYPE declares entities (here \"" + std::string(name) +
                                  "\"), which question files do not need");
        });
    }

    // An entity that only an unread DTD could declare: dropping it would change the text.
    static void skippedEntity(void* data, const XML_Char* name, int isParameter)
    {
        XmlStream& s = stream(data);
        s.deliver([&] {
            if (isParameter)
                throw SourceError(s.line(), s.column(),
                                  "the DOCTYPE uses the parameter entity %" + std::string(name) +
                                      ";, which question files do not need");
            throw SourceError(s.line(), s.column(),
                              "the text uses &" + std::string(name) +
                                  "; from a DTD this tool does not read; write the character itself or a "
                                  "numeric reference such as &#160;");
        });
    }

    static void xmlDeclaration(void* data, const XML_Char*, const XML_Char* encoding, int)
    {
        XmlStream& s = stream(data);
        if (encoding) {
            s.m_declaredEncoding = encoding;
            s.m_checksUtf8 = s.m_checksUtf8 && namesUtf8(encoding);
        }
    }

    static int unknownEncoding(void* data, const XML_Char* name, XML_Encoding* info)
    {
        XmlStream& s = stream(data);
        s.m_declaredEncoding = name;
        s.m_checksUtf8 = false;
        if (!namesCp1252(name))
            return XML_STATUS_ERROR;
        for (int byte = 0; byte < 256; ++byte) {
            const std::string utf8 = jet::cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
            std::size_t pos = 0;
            const std::optional<char32_t> cp = jet::nextUtf8CodePoint(utf8, pos);
            info->map[byte] = cp ? static_cast<int>(*cp) : -1;
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }
};

void XmlStream::ParserFree::operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }

XmlStream::XmlStream(std::streambuf& bytes, Encoding encoding, XmlEvents& events)
    : m_bytes(bytes), m_events(events),
      // A parser made for an encoding reads the bytes so whatever the file declares.
      m_parser(XML_ParserCreate(encoding == Encoding::Latin1 ? "ISO-8859-1" : nullptr)),
      m_checksUtf8(encoding == Encoding::Utf8)
{
    if (!m_parser)
        throw std::bad_alloc();
    XML_Parser parser = m_parser.get();
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, XmlCallbacks::start, XmlCallbacks::end);
    XML_SetCharacterDataHandler(parser, XmlCallbacks::text);
    XML_SetXmlDeclHandler(parser, XmlCallbacks::xmlDeclaration);
    XML_SetEntityDeclHandler(parser, XmlCallbacks::entityDeclaration);
    XML_SetSkippedEntityHandler(parser, XmlCallbacks::skippedEntity);
    XML_SetUnknownEncodingHandler(parser, XmlCallbacks::unknownEncoding, this);
    // Expat's default, stated: no external DTD, no parameter entity is ever read. No handler for
    // external entities is set either, so none is ever loaded.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlStream::~XmlStream() = default;

bool XmlStream::read()
{
    if (m_ended)
        return false;
    if (m_paused) {
        m_paused = false;
        if (!settle(XML_ResumeParser(m_parser.get())))
            return true;
    }
    while (!m_lastFed) {
        void* buffer = XML_GetBuffer(m_parser.get(), chunkSize);
        if (!buffer)
            throw std::bad_alloc();
        const std::streamsize got = m_bytes.sgetn(static_cast<char*>(buffer), chunkSize);
        const int length = got > 0 ? static_cast<int>(got) : 0;
        if (!m_started && length > 0) {
            m_started = true;
            m_checksUtf8 = m_checksUtf8 && !startsAsUtf16(std::string_view(static_cast<char*>(buffer), length));
        }
        m_lastFed = length == 0;
        if (!settle(XML_ParseBuffer(m_parser.get(), length, m_lastFed)))
            return true;
    }
    m_ended = true;
    return false;
}

void XmlStream::pause() { XML_StopParser(m_parser.get(), XML_TRUE); }

int XmlStream::line() const { return clamped(XML_GetCurrentLineNumber(m_parser.get())); }

int XmlStream::column() const { return clamped(XML_GetCurrentColumnNumber(m_parser.get())) + 1; }

template <class Event> void XmlStream::deliver(Event&& event)
{
    if (m_failure)   // expat may call once more after a stop
        return;
    try {
        event();
    } catch (...) {
        m_failure = std::current_exception();
        XML_StopParser(m_parser.get(), XML_FALSE);
    }
}

// True when expat has handled all it was given, false when an event paused it.
bool XmlStream::settle(int status)
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (status == XML_STATUS_ERROR)
        throw SourceError(line(), column(), faultMessage(XML_GetErrorCode(m_parser.get())));
    if (status == XML_STATUS_SUSPENDED) {
        m_paused = true;
        return false;
    }
    return true;
}

std::string XmlStream::faultMessage(int code) const
{
    switch (code) {
    case XML_ERROR_INVALID_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
        // Expat says only "invalid token"; the byte it stopped at tells an encoding fault apart.
        if (const std::optional<unsigned char> byte = badUtf8Byte())
            return std::string(m_declaredEncoding ? "the file declares UTF-8" : "the file declares no encoding, so is UTF-8") +
                   ", but byte " + hexByte(*byte) + " is not UTF-8; if the file is Latin-1, give --encoding latin1";
        break;
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        if (m_lastFed && !m_open.empty())
            return "the file ends inside <" + m_open.back().name + "> (opened on line " +
                   std::to_string(m_open.back().line) + "): is it cut short?";
        if (m_lastFed && code == XML_ERROR_NO_ELEMENTS)
            return "the file holds no XML element";
        break;
    case XML_ERROR_TAG_MISMATCH:
        if (!m_open.empty())
            return "mismatched tag: this end tag does not close <" + m_open.back().name + "> (opened on line " +
                   std::to_string(m_open.back().line) + ")";
        break;
    case XML_ERROR_UNDEFINED_ENTITY:
        return "undefined entity: XML itself knows only &amp; &lt; &gt; &quot; &apos; and numeric ones such as "
               "&#160;; put HTML in <![CDATA[ ... ]]>";
    case XML_ERROR_UNKNOWN_ENCODING:
        return "unknown encoding: the file declares \"" + m_declaredEncoding.value_or("") +
               "\", and this tool reads UTF-8, UTF-16, Latin-1 and windows-1252; save it as UTF-8";
    default:
        break;
    }
    return std::string("broken XML: ") + XML_ErrorString(static_cast<XML_Error>(code));
}

// The byte expat stopped at, when it starts no well-formed UTF-8 sequence in a file read as UTF-8.
std::optional<unsigned char> XmlStream::badUtf8Byte() const
{
    if (!m_checksUtf8)
        return std::nullopt;
    int offset = 0;
    int size = 0;
    const char* context = XML_GetInputContext(m_parser.get(), &offset, &size);
    if (!context || offset < 0 || offset >= size)
        return std::nullopt;
    const std::string_view rest(context + offset, static_cast<std::size_t>(size - offset));
    std::size_t pos = 0;
    if (jet::nextUtf8CodePoint(rest, pos))
        return std::nullopt;
    return static_cast<unsigned char>(rest.front());
}

} // namespace quiz::questions::import
