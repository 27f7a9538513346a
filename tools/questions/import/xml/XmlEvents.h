#pragma once

#include <optional>
#include <string_view>

namespace quiz::questions::import {

// The attributes of one start tag: name, value, name, value, ..., null.
class XmlAttributes {
public:
    explicit XmlAttributes(const char* const* pairs) : m_pairs(pairs) {}

    std::optional<std::string_view> value(std::string_view name) const
    {
        for (const char* const* pair = m_pairs; *pair; pair += 2)
            if (name == pair[0])
                return std::string_view(pair[1]);
        return std::nullopt;
    }

private:
    const char* const* m_pairs;
};

// What a reader hears from XmlStream, in document order; the text of one element may come in
// several pieces. Any of them may throw: the stream stops there and read() rethrows.
class XmlEvents {
public:
    virtual ~XmlEvents() = default;
    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;
};

} // namespace quiz::questions::import
