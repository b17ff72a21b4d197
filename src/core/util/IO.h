#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

/// Whole files and folders. What the system refuses is thrown as a `std::filesystem::filesystem_error`.
namespace game::IO {

using Path = std::filesystem::path;

/// Nothing when there is no such file. A UTF-8 byte-order mark is dropped.
std::optional<std::string> ReadTextFile(const Path& path);
void WriteTextFile(const Path& path, std::string_view content);
void WriteBinaryFile(const Path& path, std::span<const uint8_t> bytes);

/// False for a folder.
bool FileExists(const Path& path);
/// False when there was no such file.
bool DeleteFile(const Path& path);
/// False when the source is missing, or the destination exists and may not be overwritten.
bool CopyFile(const Path& source, const Path& destination, bool overwrite);
/// Within its folder, and never onto another file.
void RenameFile(const Path& path, const std::string& newName);
/// Deletes a folder with all in it, or a single file. Links are removed, not followed.
void DeleteDir(const Path& path);
/// Copies all that is in one folder into another, which is made if need be, overwriting files.
void CopyDirs(const Path& source, const Path& target);

std::string GetFileName(const Path& path);
std::string GetFileNameWithoutExtension(const Path& path);
/// In lower case, with its dot.
std::string GetExtension(const Path& path);
std::string ConvertFileSeparators(std::string path);

}  // namespace game::IO
