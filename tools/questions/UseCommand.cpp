#include "UseCommand.h"

#include "BuildCommand.h"
#include "DataError.h"
#include "FileReplacement.h"
#include "PlayerFiles.h"
#include "QuestionFile.h"
#include "QuestionSetCounter.h"
#include "System.h"
#include "jet/FileMessages.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace quiz::questions {
namespace {

namespace fs = std::filesystem;

// The shipped questions, kept beside the program while the player's own stand in their place.
constexpr std::string_view keptShippedName = "data.dat.shipped";

// The tool lies in the game's program folder, past the link on the PATH.
fs::path programFolder()
{
    std::error_code error;
    const fs::path program = platform::runningProgram(error);
    if (error)
        throw DataError("Could not find the program folder: " + error.message() + ".");
    return program.parent_path();
}

bool somethingAt(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// What a use made before its build, removed again unless the build went through, so that a
// refused use leaves everything as it was.
class MadeForBuild {
public:
    MadeForBuild() = default;
    MadeForBuild(const MadeForBuild&) = delete;
    MadeForBuild& operator=(const MadeForBuild&) = delete;
    ~MadeForBuild()
    {
        std::error_code ignored;   // a folder someone else has put a file in since stays
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
            fs::remove(*made, ignored);
    }

    void add(fs::path made) { m_made.push_back(std::move(made)); }
    void keep() { m_made.clear(); }

private:
    std::vector<fs::path> m_made;
};

// Makes `folder` and the folders above it that are not there yet.
void makeFolders(const fs::path& folder, MadeForBuild& made)
{
    std::vector<fs::path> missing;
    for (fs::path f = folder; !f.empty() && !somethingAt(f) && f != f.parent_path(); f = f.parent_path())
        missing.push_back(f);
    for (auto f = missing.rbegin(); f != missing.rend(); ++f) {
        std::error_code error;
        if (fs::create_directory(*f, error))
            made.add(*f);
        else if (error)
            throw DataError("Could not create the folder " + quoted(*f) + ": " + error.message() + ".");
    }
}

// Keeps a copy of the program folder's data.dat, unless one is kept already from an earlier use
// (that one is the shipped file) or the folder has no regular data.dat (build refuses what is not
// a file). True when it made one. A link to a file is refused: the build would write through it,
// and the file it leads to could not be given back.
bool keepShipped(const PlayerFiles& files, MadeForBuild& made)
{
    const fs::path shipped = files.programQuestionFile();
    const fs::path kept = files.programFolder() / keptShippedName;
    std::error_code error;
    if (somethingAt(kept) || !fs::is_regular_file(fs::status(shipped, error)))
        return false;
    if (fs::is_symlink(fs::symlink_status(shipped, error)))
        throw DataError(writeFailure(shipped, "it is a link, and use --shipped could not give back the questions "
                                              "of the file it leads to"));
    made.add(kept);   // a copy cut short is removed with the rest
    if (!fs::copy_file(shipped, kept, error))
        throw DataError(writeFailure(kept, error.message()));
    return true;
}

// Read, not rotated: the player's counter stays as the game left it.
void tellNextGame(const PlayerFiles& files, std::ostream& out, std::ostream& err)
{
    int set = 0;
    try {
        set = nextQuestionSet(files.counterToRead());
    } catch (const DataError& e) {
        err << "Which set the next game plays is not known: " << e.what() << '\n';
        return;
    }
    const std::size_t first = static_cast<std::size_t>(set) * questionsPerSet + 1;
    out << "The next game plays set " << set << ", rows " << first << " to " << first + questionsPerSet - 1
        << " of " << quoted(files.questionFile()) << ".\n";
}

Status useOwn(const Call& call, const PlayerFiles& files, std::ostream& out, std::ostream& err)
{
    const fs::path target = files.ownQuestionFile();
    MadeForBuild made;
    bool keptShipped = false;
    if (files.inProgramFolder())
        keptShipped = keepShipped(files, made);
    else
        makeFolders(target.parent_path(), made);
    const Status status = buildQuestionFile(call, call.operands[0], target, out, err);
    if (status != Status::Ok)
        return status;
    made.keep();
    if (keptShipped)
        out << "The shipped questions are kept in " << quoted(files.programFolder() / keptShippedName)
            << "; use --shipped plays them again.\n";
    tellNextGame(files, out, err);
    return Status::Ok;
}

Status useShipped(const PlayerFiles& files, std::ostream& out, std::ostream& err)
{
    const fs::path shipped = files.programQuestionFile();
    if (files.inProgramFolder()) {
        const fs::path kept = files.programFolder() / keptShippedName;
        if (!somethingAt(kept)) {
            out << "No questions of yours to take away: use has not replaced " << quoted(shipped) << ".\n";
            return Status::Ok;
        }
        if (const std::error_code error = fileio::renameFile(kept, shipped))
            throw DataError(writeFailure(shipped, error.message()));
        out << quoted(shipped) << ": the shipped questions are back, from " << quoted(kept) << ".\n";
    } else if (!files.playsOwnQuestionFile()) {
        out << "No questions of yours to take away: the shipped ones in " << quoted(shipped) << " play.\n";
        return Status::Ok;
    } else {
        const fs::path own = files.questionFile();
        std::error_code error;
        fs::remove(own, error);
        if (error)
            throw DataError("Could not remove " + quoted(own) + ": " + error.message() + ".");
        out << quoted(own) << ": removed; the shipped questions in " << quoted(shipped) << " play again.\n";
    }
    tellNextGame(files, out, err);
    return Status::Ok;
}

} // namespace

Status runUse(const Call& call, std::ostream& out, std::ostream& err)
{
    const PlayerFiles files = PlayerFiles::ofThisPlayer(programFolder());
    return call.has("--shipped") ? useShipped(files, out, err) : useOwn(call, files, out, err);
}

} // namespace quiz::questions
