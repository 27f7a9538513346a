/*
 * Loads the catalog by treating it as an ordinary table: its definition is read from a fixed page,
 * its rows are scanned once, and the entries that are tables are kept in scan order. Later lookups
 * use that list and do not touch the file. System tables stay in it, so find can return them,
 * while userTableNames leaves them out.
 */
#include "jet/reader/Catalog.h"

#include "jet/reader/Names.h"
#include "jet/reader/TableScan.h"

#include <algorithm>

namespace quiz::jet {
namespace {

// A user table has neither the system bit nor bit 1 set.
constexpr std::uint32_t systemFlags = systemObjectFlag | 0x00000002;

// Compares exactly, case included, unlike Catalog::find. A missing column does not return, since
// damaged throws.
std::size_t columnIndex(const PageFile& file, const TableDefinition& table, std::string_view name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == name)
            return i;
    file.damaged("its catalog has no column '" + std::string(name) + "'");
}

// A damaged definition may give these columns any type, so the number is range-checked first.
std::int64_t integerOf(const Value& value)
{
    constexpr double limit = 4294967296.0;
    // Written as a negated range so that NaN fails it too; converting NaN or a huge double to an
    // integer is undefined. Negative numbers pass, so flags stored as -2147483646 become
    // 0x80000002 again in the unsigned cast below.
    if (value.kind != Value::Kind::Number || !(value.number > -limit && value.number < limit))
        return 0;
    return static_cast<std::int64_t>(value.number);
}

} // namespace

Catalog Catalog::read(const std::shared_ptr<PageFile>& file)
{
    auto definition = std::make_shared<const TableDefinition>(
        readTableDefinition(*file, catalogPage, std::string(catalogTableName)));
    // Row values come in column order, so these positions index each scanned row.
    const std::size_t id = columnIndex(*file, *definition, "Id");
    const std::size_t name = columnIndex(*file, *definition, "Name");
    const std::size_t type = columnIndex(*file, *definition, "Type");
    const std::size_t flags = columnIndex(*file, *definition, "Flags");

    Catalog catalog;
    TableScan scan(file, definition);
    while (const auto row = scan.next()) {
        const Value& entryName = (*row)[name];
        if ((integerOf((*row)[type]) & catalogTypeMask) != tableObject || !entryName.isText())
            continue;
        const auto entryFlags = static_cast<std::uint32_t>(integerOf((*row)[flags]));
        // Only the Id bits under the mask are the definition's page number.
        catalog.m_tables.push_back({entryName.text,
                                    static_cast<std::uint32_t>(integerOf((*row)[id])) & catalogIdPageMask,
                                    (entryFlags & systemFlags) == 0});
    }
    return catalog;
}

std::vector<std::string> Catalog::userTableNames() const
{
    std::vector<std::string> names;
    for (const Entry& table : m_tables)
        if (table.userTable)
            names.push_back(table.name);
    return names;
}

std::optional<Catalog::Entry> Catalog::find(std::string_view name) const
{
    // If two names differ only in case, the earlier catalog entry wins.
    const auto hit = std::find_if(m_tables.begin(), m_tables.end(),
                                  [name](const Entry& table) { return sameName(table.name, name); });
    if (hit == m_tables.end())
        return std::nullopt;
    return *hit;
}

} // namespace quiz::jet
