/*
 * Joins the catalog, table definitions and scans into the public reading interface. Database::open
 * loads the catalog, table() looks a name up there and reads that table's definition, and rows()
 * starts a scan over it. Tables and cursors share the PageFile, so they may outlive the Database,
 * but its one-thread rule covers them all together.
 */
#include "jet/reader/Reader.h"

#include "jet/reader/Catalog.h"
#include "jet/reader/PageFile.h"
#include "jet/reader/TableDefinition.h"
#include "jet/reader/TableScan.h"

namespace quiz::jet {
namespace {

// Every read below is bounds-checked; a check that no layer reported more precisely still ends
// as a jet::Error naming the file.
template <typename F>
auto guarded(PageFile& file, F&& work)
{
    try {
        return work();
    } catch (const OutOfBounds&) {
        file.damaged("a structure runs past the bytes that hold it");
    }
}

} // namespace

// Defined here so that the header does not need TableScan.
struct RowCursor::State {
    std::shared_ptr<PageFile> file;
    TableScan scan;
};

RowCursor::RowCursor(std::unique_ptr<State> state) : m_state(std::move(state)) {}
// Defaulted here, where State is complete, because unique_ptr must be able to delete it.
RowCursor::~RowCursor() = default;
RowCursor::RowCursor(RowCursor&&) noexcept = default;
RowCursor& RowCursor::operator=(RowCursor&&) noexcept = default;

// Must not be called on a moved-from cursor, whose m_state is null.
std::optional<std::vector<Value>> RowCursor::next()
{
    return guarded(*m_state->file, [this] { return m_state->scan.next(); });
}

Table::Table(std::shared_ptr<PageFile> file, std::shared_ptr<const TableDefinition> definition)
    : m_file(std::move(file)), m_definition(std::move(definition))
{
}

const std::string& Table::name() const
{
    return m_definition->name;
}

const std::vector<Column>& Table::columns() const
{
    return m_definition->columns;
}

RowCursor Table::rows() const
{
    return guarded(*m_file, [this] {
        // Each call builds a new scan, so cursors over one table advance independently.
        return RowCursor(std::make_unique<RowCursor::State>(RowCursor::State{m_file, TableScan(m_file, m_definition)}));
    });
}

Database::Database(std::shared_ptr<PageFile> file, std::shared_ptr<const Catalog> catalog)
    : m_file(std::move(file)), m_catalog(std::move(catalog))
{
}

Database Database::open(const std::filesystem::path& path)
{
    auto file = PageFile::open(path);
    // Runs before `file` is moved from in the return below.
    auto catalog = guarded(*file, [&] { return std::make_shared<const Catalog>(Catalog::read(file)); });
    return Database(std::move(file), std::move(catalog));
}

Version Database::version() const
{
    return m_file->version();
}

std::vector<std::string> Database::tableNames() const
{
    return m_catalog->userTableNames();
}

Table Database::table(std::string_view name) const
{
    const auto entry = m_catalog->find(name);
    // A missing table is the caller's mistake, not damage, hence fail.
    if (!entry)
        m_file->fail("has no table '" + std::string(name) + "'");
    return guarded(*m_file, [&] {
        // The definition is read again on each call, and the table takes the catalog's spelling of
        // its name, not the caller's.
        return Table(m_file, std::make_shared<const TableDefinition>(
                                 readTableDefinition(*m_file, entry->page, entry->name)));
    });
}

} // namespace quiz::jet
