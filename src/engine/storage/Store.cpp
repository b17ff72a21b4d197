#include "engine/storage/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int resultCode) : std::runtime_error(sqlite3_errstr(resultCode)), Code(resultCode) {}
    /// SQLITE_ERROR here means a table of another shape.
    bool IsDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }
    int Code;
};

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(result);
    return result;
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    bool NextRow() { return Check(sqlite3_step(handle)) == SQLITE_ROW; }

    void Run(const auto&... parameters) {
        int index = 0;
        (Check(Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    Store::Value Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(handle, column));
            case SQLITE_FLOAT: return sqlite3_column_double(handle, column);
            default: return Text(column);
        }
    }

private:
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, int64_t integer) { return sqlite3_bind_int64(handle, index, integer); }
    int Bind(int index, double real) { return sqlite3_bind_double(handle, index, real); }

    sqlite3_stmt* handle = nullptr;
};

/// Ways to open the file, from the best to the last resort.
enum class Access {
    Shared,     ///< other programs may look at it while the game runs
    Exclusive,  ///< needs no room on the disk for the log's index
    ReadOnly,   ///< needs nothing of the folder
};

std::string UriOf(const fs::path& file, Access access) {
    std::string uri = "file:";
    for (const unsigned char letter : file.string()) uri += fmt::format("%{:02X}", letter);
    return access == Access::ReadOnly ? uri + "?immutable=1" : uri;
}

/// Gives a damaged file and its log a name that nothing has yet.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

}  // namespace

class Database {
public:
    /// Opens the file and reads all of it into `values`.
    Database(const fs::path& file, Access access, Store::Values& values) {
        const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
        connection.reset(opened);
        Check(result);
        // Until the file has proved whole, closing must not fold the log into it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (access == Access::Exclusive) Execute("PRAGMA locking_mode=EXCLUSIVE");
        CheckIntegrity();
        if (access != Access::ReadOnly) {
            Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT "
                    "PRIMARY KEY, value)");
        }
        values = ReadAll();
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void Write(const std::set<std::string>& keys, const Store::Values& values) {
        try {
            Execute("BEGIN IMMEDIATE");
            Statement put(connection.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
            Statement remove(connection.get(), "DELETE FROM prefs WHERE key = ?");
            for (const std::string& key : keys) {
                if (const auto found = values.find(key); found != values.end()) {
                    std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
                } else {
                    remove.Run(key);
                }
            }
            Execute("COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    void CheckIntegrity() {
        Statement check(connection.get(), "PRAGMA integrity_check(1)");
        if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT);
    }

    Store::Values ReadAll() {
        Store::Values values;
        Statement rows(connection.get(), "SELECT key, value FROM prefs");
        while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
        return values;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

/// A lock on the folder itself: it needs no right to write, and the system drops it however the process ends.
class Store::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(fmt::format("Another copy of the game is already using {}", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor;
};

Store::Store() = default;

Store::Store(const fs::path& folder) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is then one more kind of full disk
    std::error_code reportedByLoad;
    fs::create_directories(folder, reportedByLoad);
    lock = std::make_unique<FolderLock>(folder);
    try {
        Load(folder / "profile.db");
    } catch (const std::runtime_error& error) {
        failing = true;
        Log::Error("Cannot open the profile in {} ({}): progress will not be saved", folder.string(), error.what());
    }
}

Store::~Store() = default;

void Store::Load(const fs::path& file) {
    for (const Access access : {Access::Shared, Access::Exclusive}) {
        try {
            database = std::make_unique<Database>(file, access, values);
            return;
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) continue;
            Log::Error("The profile is damaged ({}); it was set aside as {}", error.what(), SetAside(file).string());
            database = std::make_unique<Database>(file, access, values);
            return;
        }
    }
    database = std::make_unique<Database>(file, Access::ReadOnly, values);
}

const Store::Value* Store::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Store::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Store::DeleteAll(std::string_view prefix) {
    std::erase_if(values, [&](const auto& entry) {
        if (!entry.first.starts_with(prefix)) return false;
        changedKeys.insert(entry.first);
        return true;
    });
}

bool Store::Commit() {
    if (changedKeys.empty()) return true;
    if (!database) return false;
    try {
        database->Write(changedKeys, values);
        changedKeys.clear();
        if (failing) Log::Info("The profile is being saved again");
        failing = false;
    } catch (const DatabaseError& error) {
        if (!failing) Log::Error("Cannot save the profile ({}): the stored one is left as it was", error.what());
        failing = true;
    }
    return !failing;
}

}  // namespace engine
