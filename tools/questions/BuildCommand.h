#pragma once

#include "Call.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace quiz::questions {

// build SOURCE data.dat: the question file from a CSV file or a question bank, written only when no
// player would meet a fault in it (or --allow-faults says to write it anyway, the faults as warnings).
Status runBuild(const Call& call, std::ostream& out, std::ostream& err);

// What build does with the call's options: builds `output` from `source`, the messages as build
// gives them. Writes nothing unless it returns Status::Ok; throws DataError and UsageError as
// build does.
Status buildQuestionFile(const Call& call, const std::string& source, const std::filesystem::path& output,
                         std::ostream& out, std::ostream& err);

} // namespace quiz::questions
