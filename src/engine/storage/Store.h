#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/Prefs.h"

namespace engine {

class Database;

/// The values of `profile.db`, read once and kept in memory. Changes reach the file at a Commit, all of them or none.
/// Whatever goes wrong with the file is logged, and the values live on in memory. The game uses it through Prefs.
class Store {
public:
    using Value = std::variant<std::string, int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A store without a file.
    Store();
    /// Throws when another store, of this or another process, has the folder.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    const Value* Find(std::string_view key) const;
    const Values& All() const { return values; }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll(std::string_view prefix = {});

    /// False when the file could not take the changes; they are then tried again by the next commit.
    bool Commit();

    /// The oldest of the troubles with the file that have not been taken.
    std::optional<Prefs::Trouble> TakeTrouble();

private:
    class FolderLock;

    void Load();
    /// Logs and reports the first of a row of failures.
    void NotSaved(const std::exception& error);
    void Report(Prefs::Trouble trouble);

    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    Values values;
    std::set<std::string> changedKeys;
    bool failing = false;
    std::filesystem::path file;
    std::vector<Prefs::Trouble> troubles;
    std::set<Prefs::Trouble::Kind> reported;
};

}  // namespace engine
