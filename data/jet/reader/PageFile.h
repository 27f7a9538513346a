#pragma once

#include "jet/Layout.h"
#include "jet/Format.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::jet {

using Page = std::vector<std::uint8_t>;

// The database file as numbered pages, read one at a time on demand and kept in a small cache, so
// a reader touches only the pages it is asked for. Opening checks the header; every other fault is
// reported through fail(), which names the file. One thread at a time.
class PageFile {
public:
    static std::shared_ptr<PageFile> open(const std::filesystem::path& path);

    Version version() const { return m_version; }
    const Layout& layout() const { return *m_layout; }
    std::uint32_t pageCount() const { return m_pageCount; }

    // Page `number`, decoded; throws when the file ends before it.
    std::shared_ptr<const Page> page(std::uint32_t number);

    // Throws Error "'<file>' <fault>", e.g. fault = "is cut short at page 7".
    [[noreturn]] void fail(std::string_view fault) const;
    // fail("is damaged: <what>").
    [[noreturn]] void damaged(std::string_view what) const;

private:
    PageFile(const std::filesystem::path& path, std::ifstream stream);
    void readHeader();
    std::shared_ptr<const Page> readPage(std::uint32_t number);

    struct CachedPage {
        std::uint32_t number;
        std::shared_ptr<const Page> page;
    };

    std::filesystem::path m_path;
    std::ifstream m_stream;
    std::uintmax_t m_fileSize = 0;
    Version m_version = Version::Jet3;
    const Layout* m_layout = &jet3Layout;
    std::uint32_t m_pageCount = 0;
    std::uint32_t m_databaseKey = 0;
    std::vector<CachedPage> m_cache;   // least recently used first
};

} // namespace quiz::jet
