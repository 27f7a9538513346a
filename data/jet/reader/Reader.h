#pragma once

#include "jet/Format.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::jet {

class PageFile;   // the bounds-checked page source behind a Database
struct TableDefinition;
class Catalog;

// Streams one table's rows in physical order (usage map, then row index), reading each data page
// only when a row on it is asked for. Keeps its database open.
class RowCursor {
public:
    // The next live row, one Value per column in column order; nullopt after the last row.
    std::optional<std::vector<Value>> next();

    ~RowCursor();
    RowCursor(RowCursor&&) noexcept;
    RowCursor& operator=(RowCursor&&) noexcept;

private:
    friend class Table;
    struct State;
    explicit RowCursor(std::unique_ptr<State>);
    std::unique_ptr<State> m_state;
};

class Table {
public:
    const std::string& name() const;
    const std::vector<Column>& columns() const;   // in column-number order
    RowCursor rows() const;

private:
    friend class Database;
    Table(std::shared_ptr<PageFile>, std::shared_ptr<const TableDefinition>);
    std::shared_ptr<PageFile> m_file;
    std::shared_ptr<const TableDefinition> m_definition;
};

// A Jet 3, Jet 4 or ACE file opened by path, whatever its extension. Every malformed input,
// however damaged, throws jet::Error; nothing here prints or reads the environment.
class Database {
public:
    static Database open(const std::filesystem::path& path);

    Version version() const;
    std::vector<std::string> tableNames() const;       // user tables, catalog order
    Table table(std::string_view name) const;          // case-insensitive, as Jet compares

private:
    Database(std::shared_ptr<PageFile>, std::shared_ptr<const Catalog>);
    std::shared_ptr<PageFile> m_file;
    std::shared_ptr<const Catalog> m_catalog;
};

} // namespace quiz::jet
