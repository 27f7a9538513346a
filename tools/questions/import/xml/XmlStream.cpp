#include "XmlStream.h"

#include "jet/Cp1252.h"
#include "jet/Utf8.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace quiz::questions::import {
namespace {

constexpr int chunkSize = 64 * 1024;
constexpr int sniffSize = 4;   // what libxml2 needs to tell UTF-16 or a byte-order mark

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool namesUtf8(std::string_view encoding) { return sameName(encoding, "UTF-8") || sameName(encoding, "UTF8"); }

// libxml2 would read whatever iconv knows; the files authors keep declare these, and a file in any
// other is better saved as UTF-8 than read by a guess of what its name means.
bool namesKnownEncoding(std::string_view encoding)
{
    constexpr std::string_view known[] = {"UTF-8", "UTF8", "UTF-16", "UTF-16LE", "UTF-16BE", "ISO-8859-1",
                                          "US-ASCII", "windows-1252", "cp1252"};
    return std::any_of(std::begin(known), std::end(known), [&](std::string_view name) { return sameName(encoding, name); });
}

// libxml2 reads windows-1252 through iconv, which its Windows build lacks: this reads it alike
// everywhere. libxml2's contract: convert what fits, say how much was read and written.
int windows1252ToUtf8(unsigned char* out, int* outLength, const unsigned char* in, int* inLength)
{
    static const auto utf8Of = [] {
        std::array<std::string, 256> table;
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = jet::cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
        return table;
    }();
    int read = 0;
    int written = 0;
    for (; read < *inLength; ++read) {
        const std::string& utf8 = utf8Of[in[read]];
        if (written + static_cast<int>(utf8.size()) > *outLength)
            break;
        std::memcpy(out + written, utf8.data(), utf8.size());
        written += static_cast<int>(utf8.size());
    }
    *inLength = read;
    *outLength = written;
    return written;
}

void registerWindows1252()
{
    static const bool registered = [] {
        xmlNewCharEncodingHandler("WINDOWS-1252", windows1252ToUtf8, nullptr);
        xmlAddEncodingAlias("WINDOWS-1252", "CP1252");
        return true;
    }();
    (void)registered;
}

std::string hexByte(unsigned char byte)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

std::string_view bytesOf(const xmlChar* text, int length)
{
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(std::max(length, 0))};
}

std::string_view bytesOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// A name as the file spells it, its prefix kept, so that no namespace changes what a reader sees.
std::string qualified(const xmlChar* prefix, const xmlChar* localName)
{
    std::string name;
    if (prefix)
        name.append(bytesOf(prefix)).push_back(':');
    return name.append(bytesOf(localName));
}

// How many characters the UTF-8 bytes hold: libxml2 counts its columns so.
int charactersIn(std::string_view utf8)
{
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

// The C callbacks libxml2 calls. Each hands its event to the stream, which turns an exception into
// a stop, so that no exception crosses libxml2's C frames.
struct XmlCallbacks {
    static XmlStream& stream(void* data) { return *static_cast<XmlStream*>(data); }

    static void start(void* data, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int, const xmlChar**,
                      int attributeCount, int, const xmlChar** attributes)
    {
        XmlStream& s = stream(data);
        s.guard([&] {
            s.m_at = s.tagStart();
            if (s.m_open.size() >= maxXmlDepth)
                throw SourceError(s.m_at.line, s.m_at.column,
                                  "elements nest deeper than " + std::to_string(maxXmlDepth) +
                                      " levels, which no question file needs");
            s.m_rootSeen = true;
            const XmlStream::Name name{prefix, localName};
            s.m_open.push_back({name, s.m_at.line});
            s.m_events.startElement(name.text(s.m_nameRoom),
                                    XmlAttributes(s.attributePairs(attributes, attributeCount)));
        });
    }

    static void end(void* data, const xmlChar* localName, const xmlChar* prefix, const xmlChar*)
    {
        XmlStream& s = stream(data);
        s.guard([&] {
            s.m_at = s.here();
            s.m_open.pop_back();
            s.m_events.endElement(XmlStream::Name{prefix, localName}.text(s.m_nameRoom));
        });
    }

    static void text(void* data, const xmlChar* text, int length)
    {
        XmlStream& s = stream(data);
        s.guard([&] {
            s.m_at = s.here();
            s.m_events.characters(bytesOf(text, length));
        });
    }

    // Refused at the declaration, before any of it can be expanded: a question file needs no
    // entity, and a file that declares them may be built to blow up (a "billion laughs").
    static void entityDeclaration(void* data, const xmlChar* name, int, const xmlChar*, const xmlChar*, xmlChar*)
    {
        XmlStream& s = stream(data);
        s.guard([&] {
            const XmlStream::Position at = s.here();
            throw SourceError(at.line, at.column,
                              "the DOCTYPE declares entities (here \"" + std::string(bytesOf(name)) +
                                  "\"), which question files do not need");
        });
    }

    // An entity that only an unread DTD could declare: dropping it would change the text.
    static void reference(void* data, const xmlChar* name)
    {
        XmlStream& s = stream(data);
        s.guard([&] {
            const XmlStream::Position at = s.referenceStart(bytesOf(name));
            throw SourceError(at.line, at.column,
                              "the text uses &" + std::string(bytesOf(name)) +
                                  "; from a DTD this tool does not read; write the character itself or a "
                                  "numeric reference such as &#160;");
        });
    }

    // Called once the XML declaration, if any, has been read.
    static void startDocument(void* data)
    {
        XmlStream& s = stream(data);
        s.guard([&] { s.checkEncoding(); });
    }

    static void fault(void*, xmlErrorPtr error)
    {
        if (!error || error->level != XML_ERR_FATAL || !error->ctxt)
            return;
        // A fault met while the parser is made comes before it knows its stream; read() meets it.
        auto* parser = static_cast<xmlParserCtxtPtr>(error->ctxt);
        if (parser->_private)
            stream(parser->_private).noteLibraryFault(error);
    }
};

// libxml2 keeps a declared entity in a document of its own, even for a parser that builds none.
void XmlStream::ParserFree::operator()(_xmlParserCtxt* parser) const
{
    if (parser->myDoc)
        xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
}

XmlStream::XmlStream(std::streambuf& bytes, Encoding encoding, XmlEvents& events)
    : m_bytes(bytes), m_events(events), m_checksUtf8(encoding == Encoding::Utf8)
{
    xmlSAXHandler handlers{};
    handlers.initialized = XML_SAX2_MAGIC;
    handlers.startElementNs = XmlCallbacks::start;
    handlers.endElementNs = XmlCallbacks::end;
    handlers.characters = XmlCallbacks::text;
    handlers.ignorableWhitespace = XmlCallbacks::text;
    handlers.cdataBlock = XmlCallbacks::text;
    handlers.entityDecl = XmlCallbacks::entityDeclaration;
    handlers.reference = XmlCallbacks::reference;
    handlers.startDocument = XmlCallbacks::startDocument;
    handlers.serror = XmlCallbacks::fault;
    // No handler resolves or loads an external subset or entity, so none is ever read.
    registerWindows1252();

    char start[sniffSize];
    const std::streamsize got = encoding == Encoding::Latin1 ? 0 : m_bytes.sgetn(start, sniffSize);
    m_parser.reset(xmlCreatePushParserCtxt(&handlers, this, start, static_cast<int>(std::max<std::streamsize>(got, 0)),
                                           nullptr));
    if (!m_parser)
        throw std::bad_alloc();
    xmlParserCtxtPtr parser = m_parser.get();
    parser->_private = this;
    int options = XML_PARSE_NONET | XML_PARSE_NOWARNING;
    if (encoding == Encoding::Latin1) {
        // The bytes are read so whatever the file declares.
        xmlSwitchEncoding(parser, XML_CHAR_ENCODING_8859_1);
        options |= XML_PARSE_IGNORE_ENC;
    }
    xmlCtxtUseOptions(parser, options);
}

XmlStream::~XmlStream() = default;

bool XmlStream::read()
{
    while (!m_fault && !m_lastFed) {
        feed();
        if (std::exchange(m_pauseAsked, false))
            return true;
    }
    if (m_fault)
        std::rethrow_exception(m_fault);
    return false;
}

void XmlStream::pause() { m_pauseAsked = true; }

int XmlStream::line() const { return m_at.line; }

int XmlStream::column() const { return m_at.column; }

void XmlStream::feed()
{
    m_chunk.resize(chunkSize);
    const std::streamsize got = m_bytes.sgetn(m_chunk.data(), chunkSize);
    const int length = got > 0 ? static_cast<int>(got) : 0;
    m_lastFed = length == 0;
    xmlParserCtxtPtr parser = m_parser.get();
    xmlParseChunk(parser, length > 0 ? m_chunk.data() : nullptr, length, m_lastFed ? 1 : 0);
    if (!m_fault && !parser->wellFormed)
        noteLibraryFault(xmlCtxtGetLastError(parser));
}

std::string_view XmlStream::Name::text(std::string& room) const
{
    if (!prefix)
        return bytesOf(local);
    room = qualified(prefix, local);
    return room;
}

// Five pointers an attribute: local name, prefix, namespace, value, end of the value. The names
// are the dictionary's and end in NUL; the values are copied to end so.
const char* const* XmlStream::attributePairs(const unsigned char** attributes, int count)
{
    std::size_t room = 0;
    for (int i = 0; i < count; ++i) {
        const xmlChar* const* attribute = attributes + 5 * i;
        room += static_cast<std::size_t>(attribute[4] - attribute[3]) + 1;
        if (attribute[1])
            room += qualified(attribute[1], attribute[0]).size() + 1;
    }
    m_attributeText.clear();
    m_attributeText.reserve(room);   // no pointer taken below moves
    m_attributePairs.clear();
    const auto kept = [&](std::string_view text) {
        const char* at = m_attributeText.data() + m_attributeText.size();
        m_attributeText.append(text).push_back('\0');
        return at;
    };
    for (int i = 0; i < count; ++i) {
        const xmlChar* const* attribute = attributes + 5 * i;
        m_attributePairs.push_back(attribute[1] ? kept(qualified(attribute[1], attribute[0]))
                                                : reinterpret_cast<const char*>(attribute[0]));
        m_attributePairs.push_back(kept(bytesOf(attribute[3], static_cast<int>(attribute[4] - attribute[3]))));
    }
    m_attributePairs.push_back(nullptr);
    return m_attributePairs.data();
}

template <class Action> void XmlStream::guard(Action&& action)
{
    if (m_fault)   // libxml2 may call once more after a stop
        return;
    try {
        action();
    } catch (...) {
        m_fault = std::current_exception();
        xmlStopParser(m_parser.get());
    }
}

XmlStream::Position XmlStream::here() const
{
    const xmlParserInputPtr input = m_parser->input;
    return {std::max(input->line, 1), std::max(input->col, 1)};
}

// libxml2 tells a start tag once it has read it to its end; an author looks for its "<", which is
// still in the buffer, as no "<" can stand inside a tag.
XmlStream::Position XmlStream::tagStart() const
{
    const xmlParserInputPtr input = m_parser->input;
    int characters = 0;
    int breaks = 0;
    const xmlChar* open = input->cur;
    while (open > input->base && *--open != '<') {
        characters += (*open & 0xC0) != 0x80;
        breaks += *open == '\n';
    }
    if (*open != '<')
        return here();
    if (breaks == 0)
        return {std::max(input->line, 1), std::max(input->col - characters - 1, 1)};
    const xmlChar* lineStart = open;
    int lead = 0;
    while (lineStart > input->base && lineStart[-1] != '\n')
        lead += (*--lineStart & 0xC0) != 0x80;
    return {std::max(input->line - breaks, 1), lead + 1};
}

// libxml2 tells an entity reference once it has read its ";"; an author looks for its "&".
XmlStream::Position XmlStream::referenceStart(std::string_view name) const
{
    const Position at = here();
    return {at.line, std::max(at.column - charactersIn(name) - 2, 1)};
}

void XmlStream::checkEncoding()
{
    const xmlParserCtxtPtr parser = m_parser.get();
    const xmlChar* declared = parser->input->encoding ? parser->input->encoding : parser->encoding;
    if (!declared || (parser->options & XML_PARSE_IGNORE_ENC))
        return;
    m_declaredEncoding = std::string(bytesOf(declared));
    m_checksUtf8 = m_checksUtf8 && namesUtf8(*m_declaredEncoding);
    if (!namesKnownEncoding(*m_declaredEncoding)) {
        const Position at = here();
        throw SourceError(at.line, at.column, faultMessage(XML_ERR_UNSUPPORTED_ENCODING, nullptr, nullptr));
    }
}

void XmlStream::noteLibraryFault(const void* fault)
{
    if (m_fault)
        return;
    const auto* error = static_cast<const xmlError*>(fault);
    const bool atReference = error && error->code == XML_ERR_UNDECLARED_ENTITY && error->str1;
    const Position at = atReference ? referenceStart(error->str1) : here();
    const int line = error && error->line > 0 && !atReference ? error->line : at.line;
    const int column = error && error->int2 > 0 && !atReference ? error->int2 : at.column;
    const std::string message = faultMessage(error ? error->code : XML_ERR_INTERNAL_ERROR, error ? error->message : nullptr,
                                             error ? error->str1 : nullptr);
    m_fault = std::make_exception_ptr(SourceError(line, column, message));
    xmlStopParser(m_parser.get());
}

std::string XmlStream::faultMessage(int code, const char* libraryMessage, const char* name) const
{
    switch (code) {
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        if (const std::optional<unsigned char> byte = badUtf8Byte())
            return std::string(m_declaredEncoding ? "the file declares UTF-8" : "the file declares no encoding, so is UTF-8") +
                   ", but byte " + hexByte(*byte) + " is not UTF-8; if the file is Latin-1, give --encoding latin1";
        break;
    case XML_ERR_DOCUMENT_EMPTY:
    case XML_ERR_DOCUMENT_END:
        if (m_lastFed && !m_rootSeen)
            return "the file holds no XML element";
        [[fallthrough]];
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_CDATA_NOT_FINISHED:
    case XML_ERR_COMMENT_NOT_FINISHED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_LITERAL_NOT_FINISHED:
    case XML_ERR_PI_NOT_FINISHED:
        if (m_lastFed && !m_open.empty())
            return "the file ends inside <" + qualified(m_open.back().name.prefix, m_open.back().name.local) +
                   "> (opened on line " +
                   std::to_string(m_open.back().line) + "): is it cut short?";
        break;
    case XML_ERR_TAG_NAME_MISMATCH:
        if (!m_open.empty())
            return "mismatched tag: this end tag does not close <" +
                   qualified(m_open.back().name.prefix, m_open.back().name.local) + "> (opened on line " +
                   std::to_string(m_open.back().line) + ")";
        break;
    case XML_ERR_UNDECLARED_ENTITY:
        if (m_parser->inSubset && name)
            return "the DOCTYPE uses the parameter entity %" + std::string(name) + ";, which question files do not need";
        return "undefined entity: XML itself knows only &amp; &lt; &gt; &quot; &apos; and numeric ones such as "
               "&#160;; put HTML in <![CDATA[ ... ]]>";
    case XML_ERR_UNSUPPORTED_ENCODING:
        return "unknown encoding: the file declares \"" + (name ? std::string(name) : m_declaredEncoding.value_or("")) +
               "\", and this tool reads UTF-8, UTF-16, Latin-1 and windows-1252; save it as UTF-8";
    default:
        break;
    }
    std::string words = libraryMessage ? libraryMessage : "the parser stopped";
    while (!words.empty() && (words.back() == '\n' || words.back() == ' '))
        words.pop_back();
    return "broken XML: " + words;
}

// The byte libxml2 stopped at, when it starts no well-formed UTF-8 sequence in a file read as UTF-8.
std::optional<unsigned char> XmlStream::badUtf8Byte() const
{
    const xmlParserInputPtr input = m_parser->input;
    if (!m_checksUtf8 || !input->cur || !input->end || input->cur >= input->end)
        return std::nullopt;
    const std::string_view rest(reinterpret_cast<const char*>(input->cur), static_cast<std::size_t>(input->end - input->cur));
    std::size_t pos = 0;
    if (jet::nextUtf8CodePoint(rest, pos))
        return std::nullopt;
    return static_cast<unsigned char>(rest.front());
}

} // namespace quiz::questions::import
