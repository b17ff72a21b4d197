#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's stored strings, integers and floats. A key that is absent, or holds another kind, reads as the
/// fallback; so does an integer that an `int` cannot hold.
namespace engine::Prefs {

std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
/// Every key, or those that start with the prefix.
void DeleteAll(std::string_view prefix = {});

/// Has all changes, also those made later in this frame, written as one transaction at its end. Quitting saves too.
void Save();

/// Something that went wrong with the file, which the player is to be told of. The game goes on in each case.
struct Trouble {
    enum class Kind {
        SetAside,   ///< the file was damaged: it now lies untouched at `Aside`, and a new one was begun
        NotSaved,   ///< the file was read, or there was none, but changes cannot reach it
        NotOpened,  ///< the file could not be read, and nothing is saved
    };
    enum class Cause { DiskFull, NoWriting, Other };

    Kind What;
    Cause Why = Cause::Other;
    std::string Detail;  ///< the error in the system's words, for the log
    std::filesystem::path File;
    std::filesystem::path Aside;
    bool Found = false;  ///< whether there was a stored profile to keep
};

/// The oldest trouble that nobody has taken yet. Each kind is reported once in a run.
std::optional<Trouble> TakeTrouble();

// For the engine.

/// Throws when another copy of the game is using the data folder.
void Open();
void CommitIfSaved();

}  // namespace engine::Prefs
