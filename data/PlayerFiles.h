#pragma once

#include <filesystem>
#include <string_view>

namespace quiz {

inline constexpr std::string_view questionFileName = "data.dat";
inline constexpr std::string_view counterFileName = "data2.dat";

// The file the install rules lay in the program folder of an installed copy, whose folder is the
// package's to change, whoever may write it.
inline constexpr const char* installedMarkName = QUIZ_INSTALLED_MARK;

// The player's data folder is named after these, by the game and the question tool alike.
inline constexpr std::string_view playerOrganisation = "Quiztycoon";
inline constexpr std::string_view playerApplication = "quiztycoon";

// Where one player's files of one copy of the game live, data2.dat and their own data.dat alike:
// the program folder, when the player may replace files there and it is no installed copy's;
// their data folder otherwise. The game and the question tool both ask here, so that they never
// look in different places. Nothing here writes, except counter() on a player's first launch.
class PlayerFiles {
public:
    PlayerFiles(std::filesystem::path programFolder, std::filesystem::path dataFolder);
    // This player's files, their data folder found by the XDG rules of playerDataFolder().
    static PlayerFiles ofThisPlayer(std::filesystem::path programFolder);

    const std::filesystem::path& programFolder() const { return m_programFolder; }
    // True when the player's files are the program folder's own.
    bool inProgramFolder() const;

    // The counter the game rotates: the program folder's, or the player's own, made on their first
    // launch (seedPlayerCounter()).
    std::filesystem::path counter() const;
    // The counter as it stands, to be read alone: the player's, or before their first launch the
    // program folder's one that it will be made from.
    std::filesystem::path counterToRead() const;

    // The program folder's data.dat: the shipped questions, or an author's in their own folder.
    std::filesystem::path programQuestionFile() const;
    // The question file the game plays: the player's own data.dat in their data folder when
    // anything stands there, the program folder's otherwise.
    std::filesystem::path questionFile() const;
    // True when questionFile() is the player's own, kept apart from the program folder's.
    bool playsOwnQuestionFile() const;
    // Where the player's own questions go: data.dat in the program folder or in their data folder.
    // Throws DataError when they have neither.
    std::filesystem::path ownQuestionFile() const;

private:
    std::filesystem::path m_programFolder;
    std::filesystem::path m_dataFolder;
};

} // namespace quiz
