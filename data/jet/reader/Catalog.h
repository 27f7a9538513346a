#pragma once

#include "jet/reader/PageFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::jet {

// The tables MSysObjects lists, read once when a database opens.
class Catalog {
public:
    struct Entry {
        std::string name;
        std::uint32_t page;   // first page of its definition
        bool userTable;       // not one of Jet's own system tables
    };

    static Catalog read(const std::shared_ptr<PageFile>& file);

    std::vector<std::string> userTableNames() const;
    // Names compared as Jet does, ignoring case.
    std::optional<Entry> find(std::string_view name) const;

private:
    std::vector<Entry> m_tables;
};

} // namespace quiz::jet
