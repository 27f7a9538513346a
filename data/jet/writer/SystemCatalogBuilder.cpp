/*
 * Supplies the catalog table's columns and its six rows, in the same shapes the writer uses for a
 * user table. The rows hold cells already in stored form, matched to the columns by position
 * alone, so the two functions have to change together.
 */
#include "jet/writer/SystemCatalogBuilder.h"

#include "jet/Bytes.h"
#include "jet/Layout.h"
#include "jet/writer/TextEncoder.h"

#include <bit>

namespace quiz::jet {
namespace {

// The first two values differ only in bit 0, which is set on the fixed-length columns below.
constexpr std::uint8_t fixedFlags = 0x13;     // as Jet flags its own catalog columns
constexpr std::uint8_t variableFlags = 0x12;
constexpr std::uint8_t ownerFlags = 0x32;

constexpr std::int32_t tablesFolder = 0x0F000001;
constexpr std::int32_t databasesFolder = 0x0F000002;
constexpr std::int32_t rootFolder = 0x0F000000;
constexpr std::int32_t systemObject = static_cast<std::int32_t>(systemObjectFlag);

std::string littleEndian(std::uint64_t value, std::size_t bytes)
{
    std::string out;
    appendLittleEndian(out, value, bytes);
    return out;
}

// Going through uint32_t keeps the bit pattern of a negative value: -1 becomes four 0xFF bytes.
std::string longValue(std::int32_t value)
{
    return littleEndian(static_cast<std::uint32_t>(value), 4);
}

} // namespace

OutputTable catalogSchema()
{
    auto fixed = [](const char* name, ColumnType type, std::uint16_t length) {
        return OutputColumn{name, type, length, fixedFlags};
    };
    auto variable = [](const char* name, ColumnType type, std::uint16_t length) {
        return OutputColumn{name, type, length, variableFlags};
    };
    // Seven of the seventeen columns are Memo or OLE, so the catalog's definition needs seven
    // pairs of usage maps even though their cells stay NULL. Those columns have length 0.
    return OutputTable{
        std::string(catalogTableName),
        true,
        {
            fixed("Id", ColumnType::Long, 4),
            fixed("ParentId", ColumnType::Long, 4),
            variable("Name", ColumnType::Text, 255),
            fixed("Type", ColumnType::Integer, 2),
            fixed("DateCreate", ColumnType::DateTime, 8),
            fixed("DateUpdate", ColumnType::DateTime, 8),
            OutputColumn{"Owner", ColumnType::Binary, 255, ownerFlags},
            fixed("Flags", ColumnType::Long, 4),
            variable("Database", ColumnType::Memo, 0),
            variable("Connect", ColumnType::Memo, 0),
            variable("ForeignName", ColumnType::Text, 255),
            variable("RmtInfoShort", ColumnType::Binary, 255),
            variable("RmtInfoLong", ColumnType::Ole, 0),
            variable("Lv", ColumnType::Ole, 0),
            variable("LvProp", ColumnType::Ole, 0),
            variable("LvModule", ColumnType::Ole, 0),
            variable("LvExtra", ColumnType::Ole, 0),
        },
    };
}

std::vector<StoredRow> catalogRows(Version format, const std::string& userTable,
                                   std::uint32_t userTablePage, double created)
{
    struct Object {
        std::int32_t id;
        std::int32_t parent;
        std::string name;
        std::int16_t type;
        std::int32_t flags;
    };
    // A table's id is the page number of its definition, so userTablePage must be settled before
    // this call. The folder and database ids start at 0x0F000000, far above the 2^19 pages a file
    // can hold, so they cannot collide with a table's.
    const Object objects[] = {
        {tablesFolder, rootFolder, "Tables", folderObject, systemObject},
        {databasesFolder, rootFolder, "Databases", folderObject, systemObject},
        {0x0F000003, rootFolder, "Relationships", folderObject, systemObject},
        {0x10000000, databasesFolder, "MSysDb", databaseObject, systemObject},
        {static_cast<std::int32_t>(catalogPage), tablesFolder, std::string(catalogTableName), tableObject, systemObject},
        {static_cast<std::int32_t>(userTablePage), tablesFolder, userTable, tableObject, 0},
    };
    // The date is stored as the eight raw bytes of the double, time of day included.
    const std::string date = littleEndian(std::bit_cast<std::uint64_t>(created), 8);
    const std::size_t columns = catalogSchema().columns.size();

    std::vector<StoredRow> rows;
    for (const Object& object : objects) {
        // A new row starts with every cell NULL. Owner (6) and everything after Flags (7) are left
        // that way.
        StoredRow& row = rows.emplace_back(columns);
        row[0] = longValue(object.id);
        row[1] = longValue(object.parent);
        // Uncompressed, because the Name column is not marked compressible. A table name the
        // format cannot store makes encodeText throw here.
        row[2] = encodeText(object.name, format, false).bytes;
        row[3] = littleEndian(static_cast<std::uint16_t>(object.type), 2);
        row[4] = date;
        row[5] = date;
        row[7] = longValue(object.flags);
    }
    return rows;
}

} // namespace quiz::jet
