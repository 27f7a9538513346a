#pragma once

#include "CsvReader.h"
#include "DataError.h"
#include "FilePlace.h"
#include "ImportedQuestion.h"

#include <string>

namespace quiz::questions {

// Runs `read` and gives what it returns; a fault it meets at a line of the file (CsvError,
// import::SourceError) leaves as quiz::DataError "FILE:LINE:COLUMN: message", in the author's terms.
template <class Read>
auto namingFaultsIn(const std::string& path, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const CsvError& e) {
        throw DataError(filePlace(path, e.line(), e.column()) + ' ' + e.message());
    } catch (const import::SourceError& e) {
        throw DataError(filePlace(path, e.line(), e.column()) + ' ' + e.message());
    }
}

} // namespace quiz::questions
