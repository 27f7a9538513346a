/*
 * Turns a list of fields into one CSV line, quoting where a plain field would be misread.
 */
#include "CsvWriter.h"

namespace quiz::questions {
namespace {

void appendField(std::string& out, const std::string& field)
{
    // Nothing needs escaping without these characters. Otherwise each inner quote is doubled: `say
    // "hi"` becomes `"say ""hi"""`.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvLine(const std::vector<std::string>& fields)
{
    if (fields.size() == 1 && fields[0].empty())
        return "\"\"\r\n";   // a bare line end would read back as a blank line
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, fields[i]);
    }
    return out + "\r\n";
}

} // namespace quiz::questions
