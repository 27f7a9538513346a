#pragma once

#include "CsvReader.h"
#include "DataError.h"
#include "FilePlace.h"
#include "ImportedQuestion.h"

#include <string>

namespace quiz::questions {

// A fault at a line of a file (CsvError, import::SourceError) in the author's terms:
// "FILE:LINE:COLUMN: message".
template <class Fault>
DataError namedFault(const std::string& path, const Fault& fault)
{
    return DataError(filePlace(path, fault.line(), fault.column()) + ' ' + fault.message());
}

// Runs `read` and gives what it returns; a fault it meets at a line of the file leaves as
// quiz::DataError, named.
template <class Read>
auto namingFaultsIn(const std::string& path, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const CsvError& e) {
        throw namedFault(path, e);
    } catch (const import::SourceError& e) {
        throw namedFault(path, e);
    }
}

} // namespace quiz::questions
