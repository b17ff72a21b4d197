/*
 * Wraps file and folder operations with one policy: a missing file is reported through the return
 * value where the function has one for it, while other failures throw filesystem_error.
 */
#include "core/util/IO.h"

#include <algorithm>
#include <fstream>

namespace game::IO {

namespace fs = std::filesystem;

namespace {

// The default argument is evaluated at the call, so errno is read before anything in here can
// change it.
[[noreturn]] void Fail(const char* what, const Path& path, int code = errno) {
    throw fs::filesystem_error(what, path, std::error_code(code, std::generic_category()));
}

}  // namespace

std::optional<std::string> ReadTextFile(const Path& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!FileExists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read", path);
    std::string text(std::istreambuf_iterator<char>(file), {});
    // The mark would otherwise become part of the text and upset a parser.
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

void WriteTextFile(const Path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    // Closing flushes the buffer, and a full disk may show only then, so the check comes after it.
    file.close();
    if (!file) Fail("cannot write", path);
}

void WriteBinaryFile(const Path& path, std::span<const uint8_t> bytes) {
    WriteTextFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool FileExists(const Path& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

bool DeleteFile(const Path& path) {
    return FileExists(path) && fs::remove(path);
}

bool CopyFile(const Path& source, const Path& destination, bool overwrite) {
    if (!FileExists(source) || (FileExists(destination) && !overwrite)) return false;
    // The option is safe to pass unconditionally, as an unwanted overwrite has already returned.
    return fs::copy_file(source, destination, fs::copy_options::overwrite_existing);
}

void RenameFile(const Path& path, const std::string& newName) {
    const Path renamed = path.parent_path().string() + "/" + newName;
    // A plain rename may silently replace an existing file.
    if (fs::exists(renamed)) Fail("cannot rename", renamed, EEXIST);
    fs::rename(path, renamed);
}

void DeleteDir(const Path& path) {
    // With a slash at its end, a link's path would name the folder that it points to.
    if (fs::remove_all(path.has_filename() ? path : path.parent_path()) == 0) Fail("cannot delete", path, ENOENT);
}

void CopyDirs(const Path& source, const Path& target) {
    fs::create_directories(target);
    // Merges into the target: files of the same name are replaced, and others there stay.
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string GetFileName(const Path& path) {
    return path.filename();
}

std::string GetFileNameWithoutExtension(const Path& path) {
    // Only the last extension goes: "a.tar.gz" gives "a.tar".
    return path.stem();
}

std::string GetExtension(const Path& path) {
    std::string extension = path.extension();
    // The dot is kept, so ".PNG" gives ".png". tolower is undefined for negative chars, hence the
    // unsigned cast.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

std::string ConvertFileSeparators(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace game::IO
