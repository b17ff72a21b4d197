#pragma once

#include <string>
#include <string_view>

/// The player's stored strings, integers and floats. A key that is absent, or holds another kind, reads as the
/// fallback.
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

// For the engine.

/// Throws when another copy of the game is using the data folder.
void Open();
void CommitIfSaved();

}  // namespace engine::Prefs
