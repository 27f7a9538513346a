#pragma once

#include "Call.h"
#include "FormatSniffer.h"
#include "ImportedQuestion.h"
#include "ImportedRows.h"

#include <optional>
#include <string>

namespace quiz::questions {

// A game drawn from the source, as --pick and --category ask; its seed is the answers' shuffle's.
struct DrawOptions {
    std::string category;   // empty: every row
    bool seedGiven;         // false: the seed was drawn at random
};

// How build and check read a source file, as the call says: --from, --encoding, --seed, --pick.
struct SourceOptions {
    std::optional<import::Format> from;   // nullopt: told by the file
    import::Encoding encoding = import::Encoding::Utf8;
    import::ImportOptions import;
    std::optional<DrawOptions> draw;   // nullopt: every row in source order
};

// Throws UsageError for a value one of the options does not take, or --category without --pick.
// --pick without --seed takes a seed at random.
SourceOptions sourceOptionsOf(const Call& call);

} // namespace quiz::questions
