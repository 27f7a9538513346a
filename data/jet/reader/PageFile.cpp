/*
 * Serves a database file as decoded pages. open measures the file, and readHeader then settles
 * version, layout, page count and database key, in that order, because each later page read
 * depends on them. After that page() answers from a small cache or goes to readPage, which reads
 * and decrypts. Faults funnel through fail, so each message starts with the file's path.
 */
#include "jet/reader/PageFile.h"

#include "jet/Bytes.h"
#include "jet/Error.h"
#include "jet/FileMessages.h"
#include "jet/Rc4.h"

#include <algorithm>
#include <array>
#include <string>

namespace quiz::jet {
namespace {

// Enough for a scan's data page, an overflow or memo page and the usage-map pages it walks.
constexpr std::size_t cacheCapacity = 16;

constexpr std::uint16_t defaultCodePage = 0;

} // namespace

std::shared_ptr<PageFile> PageFile::open(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw Error(quoted(path) + " cannot be opened");
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<PageFile> file(new PageFile(path, std::move(stream)));
    file->readHeader();
    return file;
}

PageFile::PageFile(const std::filesystem::path& path, std::ifstream stream)
    : m_path(path), m_stream(std::move(stream))
{
    m_stream.seekg(0, std::ios::end);
    const auto end = m_stream.tellg();
    // tellg gives -1 when the seek or the stream has failed.
    if (end < 0)
        fail("cannot be read");
    m_fileSize = static_cast<std::uintmax_t>(end);
}

void PageFile::fail(std::string_view fault) const
{
    throw Error(quoted(m_path) + " " + std::string(fault));
}

void PageFile::damaged(std::string_view what) const
{
    fail("is damaged: " + std::string(what));
}

void PageFile::readHeader()
{
    // The signature and version byte come first, so a short or foreign file is named as such
    // before the page size is known.
    std::array<std::uint8_t, Layout::headerMaskOffset> start{};
    if (m_fileSize < start.size())
        fail("is not a Jet database");
    m_stream.seekg(0);
    if (!m_stream.read(reinterpret_cast<char*>(start.data()), start.size()))
        fail("cannot be read");
    const std::string_view signature(reinterpret_cast<const char*>(start.data()) + Layout::signatureOffset,
                                     jetSignature.size());
    if (!std::equal(pageZeroStart.begin(), pageZeroStart.end(), start.begin())
        || (signature != jetSignature && signature != aceSignature))
        fail("is not a Jet database");

    const std::uint8_t versionByte = start[Layout::versionOffset];
    // Any version byte other than the two known ones counts as Ace and shares the Jet 4 layout.
    m_version = versionByte == jet3VersionByte   ? Version::Jet3
                : versionByte == jet4VersionByte ? Version::Jet4
                                                 : Version::Ace;
    m_layout = m_version == Version::Jet3 ? &jet3Layout : &jet4Layout;
    // Page numbers are 32-bit, so the count is capped instead of wrapping.
    m_pageCount = static_cast<std::uint32_t>(
        std::min<std::uintmax_t>(m_fileSize / m_layout->pageSize, UINT32_MAX));
    // Jet grows a file by whole pages, so a partial last page means an unfinished copy.
    if (m_fileSize % m_layout->pageSize != 0)
        fail(cutShortAtPage(m_pageCount));

    // Page 0 is never masked with the database key; its header area has its own fixed mask.
    Page header = *page(0);
    // `header` is a copy, so the cached page 0 keeps its masked bytes and page(0) returns them
    // that way.
    rc4Apply(headerMaskKey, std::span(header).subspan(Layout::headerMaskOffset, m_layout->headerMaskLength));
    const ByteView bytes(header);
    // Stays 0 until this point; only page 0, which needs no key, has been read so far.
    m_databaseKey = bytes.u32(Layout::databaseKeyOffset);
    const std::uint16_t codePage = bytes.u16(Layout::codePageOffset);
    if (m_version == Version::Jet3 && codePage != defaultCodePage && codePage != windows1252CodePage)
        fail("stores its text in code page " + std::to_string(codePage)
             + "; only Windows-1252 text can be read");
}

std::shared_ptr<const Page> PageFile::page(std::uint32_t number)
{
    const auto hit = std::find_if(m_cache.begin(), m_cache.end(),
                                  [number](const CachedPage& c) { return c.number == number; });
    if (hit != m_cache.end()) {
        // Moves the hit to the back and keeps the order of the rest: a hit on A turns A, B, C into
        // B, C, A.
        std::rotate(hit, hit + 1, m_cache.end());
        return m_cache.back().page;
    }
    auto page = readPage(number);
    // The front entry is the one unused for longest. Dropping it does not disturb callers, whose
    // shared_ptr keeps their page alive.
    if (m_cache.size() == cacheCapacity)
        m_cache.erase(m_cache.begin());
    m_cache.push_back({number, page});
    return page;
}

std::shared_ptr<const Page> PageFile::readPage(std::uint32_t number)
{
    if (number >= m_pageCount)
        fail(cutShortAtPage(number));
    const std::size_t size = m_layout->pageSize;
    auto page = std::make_shared<Page>(size);
    // An earlier failed read leaves error bits set, and the seek would then fail as well.
    m_stream.clear();
    // Both factors are widened before multiplying: page 2000000 of 4096 bytes starts at
    // 8192000000, beyond 32 bits.
    m_stream.seekg(static_cast<std::streamoff>(number) * static_cast<std::streamoff>(size));
    if (!m_stream.read(reinterpret_cast<char*>(page->data()), static_cast<std::streamsize>(size)))
        fail("cannot be read at page " + std::to_string(number));
    // A key of 0 means the pages are stored unencrypted.
    if (m_databaseKey != 0 && number != 0) {
        // Mixing in the page number gives each page its own key, so any page can be decoded alone:
        // key 0x12345678 on page 5 becomes 0x1234567D.
        const std::uint32_t key = m_databaseKey ^ number;
        std::array<std::uint8_t, 4> keyBytes{};
        put32(keyBytes.data(), key);
        rc4Apply(keyBytes, *page);
    }
    return page;
}

} // namespace quiz::jet
