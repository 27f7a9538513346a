#pragma once

#include "JsonFeed.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace quiz::questions::import {

// Parses one JSON value from a feed with nlohmann's SAX parser and tells a subclass its values,
// and names, after the checks every value gets: how deep lists and objects nest, how long a
// text is, how many bytes the value takes, and malformed JSON, each refused with a SourceError
// that names the line. `what` names the value in those messages ("question 12").
class JsonValueHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Object };

    static constexpr int depthLimit = 32;
    static constexpr std::size_t textLimit = 64 * 1024;
    static constexpr std::size_t valueLimit = 1024 * 1024;

    bool null() final { return scalar(Kind::Null); }
    bool boolean(bool) final { return scalar(Kind::Boolean); }
    bool number_integer(number_integer_t) final { return scalar(Kind::Number); }
    bool number_unsigned(number_unsigned_t) final { return scalar(Kind::Number); }
    bool number_float(number_float_t, const string_t&) final { return scalar(Kind::Number); }
    bool binary(binary_t&) final { return scalar(Kind::Null); }   // JSON text has none
    bool string(string_t& text) final;
    bool key(string_t& name) final;
    bool start_object(std::size_t) final { return open(Kind::Object); }
    bool start_array(std::size_t) final { return open(Kind::List); }
    bool end_object() final { return close(); }
    bool end_array() final { return close(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e) final;

protected:
    // `outerDepth`: how many lists and objects hold the value.
    JsonValueHandler(JsonFeed& feed, int outerDepth, std::string what);
    ~JsonValueHandler() override = default;

    // Parses the value that starts at the feed's next byte.
    void parse();

    // A value at `depth` (0 the parsed value itself): a scalar, with its text for Kind::Text, or
    // the start of a list or object.
    virtual void value(int depth, Kind kind, std::string& text) = 0;
    // The name of the member at `depth` whose value comes next.
    virtual void name(int /*depth*/, std::string& /*name*/) {}

    const std::string& what() const { return m_what; }
    // A fault in the value's content, at the line of the last byte read.
    [[noreturn]] void refuse(const std::string& message) const;

private:
    bool scalar(Kind kind);
    bool open(Kind kind);
    bool close();
    void checkLength(const std::string& text) const;

    JsonFeed& m_feed;
    int m_outerDepth;
    std::string m_what;
    int m_depth = 0;
    bool m_numberAlone = false;
};

} // namespace quiz::questions::import
