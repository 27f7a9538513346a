#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quiz::jet {

// The three generations of the file. The reader opens all three; the writer makes Jet 3 and Jet 4.
enum class Version { Jet3, Jet4, Ace };

// A text column holds at most this many characters.
inline constexpr std::size_t maxTextWidth = 255;

enum class ColumnType : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
    Guid = 0x0F,
    Numeric = 0x10,
};

struct Column {
    std::string name;
    ColumnType type;
    int number;   // Jet's column number: the order a table's columns are listed in
};

// Where a column's value sits in a row, as a table definition records it: in the fixed-data area
// at `fixedOffset`, or else entry `varIndex` of the var-offset table (for a fixed column, the
// number of variable-length columns before it).
struct ColumnPlace {
    bool fixed;
    std::uint16_t varIndex;
    std::uint16_t fixedOffset;
};

// One cell as read. Text and Memo hold UTF-8 in `text`; typed values hold their text form there
// (numbers as a reader prints them, dates as "YYYY-MM-DD HH:MM:SS") and the number in `number`.
struct Value {
    enum class Kind : std::uint8_t { Null, Text, Number, Other };

    Kind kind = Kind::Null;
    std::string text;
    double number = 0;

    static Value null() { return {}; }
    static Value ofText(std::string s) { return {Kind::Text, std::move(s), 0}; }

    bool isNull() const { return kind == Kind::Null; }
    bool isText() const { return kind == Kind::Text; }
    bool operator==(const Value&) const = default;
};

} // namespace quiz::jet
