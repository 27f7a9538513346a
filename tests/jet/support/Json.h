#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::jet::testing {

// Just enough JSON for the reference readers' output. A number keeps its literal text, so it can
// be compared by value without rounding through double. A lone UTF-16 surrogate escape, which the
// reference reader prints for such a character in a Jet 4 text, becomes U+FFFD as in our reader;
// the JSON libraries at hand reject the whole document there instead.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;   // String: the decoded UTF-8; Number: the literal
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // The member `key` of an object; throws std::runtime_error when this is no object or lacks it.
    const JsonValue& at(const std::string& key) const;
};

// Throws std::runtime_error naming the offset of the first malformed byte.
JsonValue parseJson(std::string_view text);

} // namespace quiz::jet::testing
