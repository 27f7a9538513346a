#include "jet/reader/RowDecoder.h"

#include "jet/reader/LongValue.h"
#include "jet/reader/TextDecoder.h"
#include "jet/reader/TypedValue.h"

#include <optional>

namespace quiz::jet {
namespace {

// A row, from its start:
//   column count | fixed-data area | var data | var-offset table | null mask
// The var-offset table holds, from its end backwards: the var-column count n, offsets of columns
// 0 .. n-1 and the end of the var data. Jet 4 stores each in 2 bytes. Jet 3 stores 1 byte each,
// with a table of "jumps" before the count: jump k is the first offset entry that lies past
// 256 * (k + 1); the jump count is (row length - 1) / 256, one of them possibly a dummy.
class RowLayout {
public:
    RowLayout(const PageFile& file, const TableDefinition& table, ByteView row)
        : m_version(file.version()), m_row(row)
    {
        const std::size_t fieldSize = file.layout().rowFieldSize;
        m_columnCount = fieldSize == 1 ? row.u8(0) : row.u16(0);
        const std::size_t maskSize = nullMaskLength(m_columnCount);
        if (row.size() < fieldSize + maskSize)
            throw OutOfBounds{};
        m_maskStart = row.size() - maskSize;
        m_mask = row.sub(m_maskStart, maskSize);
        m_varEnd = m_maskStart;
        if (table.varColumnCount > 0)
            readVarTable(fieldSize);
        m_fixed = row.sub(fieldSize, m_varEnd - fieldSize);
    }

    bool present(int number) const
    {
        const auto n = static_cast<std::size_t>(number);
        return n < m_columnCount && bitAt(m_mask, n);
    }
    bool hasColumn(int number) const { return static_cast<std::size_t>(number) < m_columnCount; }

    ByteView fixed(std::size_t offset, std::size_t size) const { return m_fixed.sub(offset, size); }

    // nullopt when the row predates the column and so has no entry for it.
    std::optional<ByteView> var(std::size_t index) const
    {
        if (index >= m_varCount)
            return std::nullopt;
        const std::size_t start = m_varOffsets[index];
        const std::size_t end = m_varOffsets[index + 1];
        if (start > end || end > m_varEnd)
            throw OutOfBounds{};
        return m_row.sub(start, end - start);
    }

private:
    void readVarTable(std::size_t fieldSize)
    {
        if (m_version == Version::Jet3) {
            const std::size_t countAt = m_maskStart - 1;
            m_varCount = m_row.u8(countAt);
            std::size_t jumps = (m_row.size() - 1) / jet3JumpSpan;
            if (countAt < jumps + m_varCount + 1)
                throw OutOfBounds{};
            const std::size_t firstOffset = countAt - 1 - jumps;   // entry 0, entries run backwards
            if ((firstOffset - m_varCount) / jet3JumpSpan < jumps)
                --jumps;   // the last jump is the dummy
            std::size_t used = 0;
            m_varOffsets.resize(m_varCount + 1);
            for (std::size_t i = 0; i <= m_varCount; ++i) {
                while (used < jumps && m_row.u8(countAt - 1 - used) == i)
                    ++used;
                m_varOffsets[i] = m_row.u8(firstOffset - i) + jet3JumpSpan * used;
            }
            m_varEnd = firstOffset - m_varCount;
        } else {
            if (m_maskStart < 2)
                throw OutOfBounds{};
            const std::size_t countAt = m_maskStart - 2;
            m_varCount = m_row.u16(countAt);
            if (countAt < 2 * (m_varCount + 1))
                throw OutOfBounds{};
            m_varOffsets.resize(m_varCount + 1);
            for (std::size_t i = 0; i <= m_varCount; ++i)
                m_varOffsets[i] = m_row.u16(countAt - 2 * (i + 1));
            m_varEnd = countAt - 2 * (m_varCount + 1);
        }
        if (m_varEnd < fieldSize)
            throw OutOfBounds{};
    }

    Version m_version;
    ByteView m_row;
    std::size_t m_columnCount = 0;
    std::size_t m_maskStart = 0;
    ByteView m_mask;
    std::size_t m_varEnd = 0;   // the var-offset table starts here
    std::size_t m_varCount = 0;
    std::vector<std::size_t> m_varOffsets;
    ByteView m_fixed;
};

Value varValue(PageFile& file, const Column& column, ByteView bytes, const std::string& where)
{
    switch (column.type) {
    case ColumnType::Text:
        return Value::ofText(decodeText(bytes, file.version()));
    case ColumnType::Memo: {
        const auto data = readLongValue(file, bytes, "the memo '" + column.name + "' in " + where);
        return Value::ofText(decodeText(ByteView(data), file.version()));
    }
    default:
        return {Value::Kind::Other, {}, 0};
    }
}

} // namespace

std::vector<Value> decodeRow(PageFile& file, const TableDefinition& table, ByteView row,
                             const std::string& where)
{
    std::vector<Value> values;
    values.reserve(table.columns.size());
    try {
        const RowLayout layout(file, table, row);
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const Column& column = table.columns[i];
            const ColumnPlace& storage = table.storage[i];
            if (column.type == ColumnType::Boolean) {
                values.push_back(layout.hasColumn(column.number) ? booleanValue(layout.present(column.number))
                                                                 : Value::null());
            } else if (!layout.present(column.number)) {
                values.push_back(Value::null());
            } else if (storage.fixed) {
                const std::size_t size = fixedSize(column.type);
                values.push_back(size == 0 ? Value{Value::Kind::Other, {}, 0}
                                           : decodeFixed(column.type, layout.fixed(storage.fixedOffset, size)));
            } else if (const auto bytes = layout.var(storage.varIndex)) {
                values.push_back(varValue(file, column, *bytes, where));
            } else {
                values.push_back(Value::null());
            }
        }
    } catch (const OutOfBounds&) {
        file.damaged(where + " of table '" + table.name + "' does not fit its own layout");
    }
    return values;
}

} // namespace quiz::jet
