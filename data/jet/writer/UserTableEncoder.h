#pragma once

#include "jet/Format.h"
#include "jet/writer/OutputTable.h"
#include "jet/writer/TableContent.h"
#include "jet/writer/TextEncoder.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quiz::jet {

// The caller's table as Jet stores it: checks names and widths up front, then turns one row at a
// time into stored cells. Every Error names the row (counted from 1) and the column; a character
// the format lacks throws UnstorableCharacter.
class UserTableEncoder {
public:
    UserTableEncoder(TableShape shape, Version format);

    const OutputTable& schema() const { return m_schema; }

    // The row at `index` (from 0) as stored cells, valid until the next call.
    std::span<const std::optional<std::string_view>> storedRow(const TextRow& row, std::size_t index);

private:
    TableShape m_shape;
    Version m_format;
    OutputTable m_schema;
    std::vector<EncodedText> m_texts;
    std::vector<std::optional<std::string_view>> m_cells;
};

} // namespace quiz::jet
