#include "engine/storage/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Cause = Prefs::Trouble::Cause;

Cause CauseOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return Cause::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return Cause::NoWriting;
        default: return Cause::Other;
    }
}

std::string Described(int resultCode, int systemError) {
    if (systemError == 0) return sqlite3_errstr(resultCode);
    return fmt::format("{}: {}", sqlite3_errstr(resultCode), std::generic_category().message(systemError));
}

/// What the system said of the library's latest failure. The library does not always keep it, but it has made no
/// call since.
int SystemErrorOf(int resultCode, sqlite3* connection, int lastErrno) {
    if (!connection) return 0;
    if (const int kept = sqlite3_system_errno(connection); kept != 0) return kept;
    const int primary = resultCode & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? lastErrno : 0;
}

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int resultCode, int systemError = 0)
        : std::runtime_error(Described(resultCode, systemError)), Code(resultCode), SystemError(systemError) {}

    /// SQLITE_ERROR here means a table of another shape.
    bool IsDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }
    Cause Why() const {
        if (Code == SQLITE_FULL) return Cause::DiskFull;
        if (Code == SQLITE_READONLY || Code == SQLITE_PERM) return Cause::NoWriting;
        return CauseOf(SystemError);
    }

    int Code;
    int SystemError;  ///< errno, or 0
};

/// `connection` tells what the system said, where it was asked.
int Check(int result, sqlite3* connection = nullptr) {
    const int lastErrno = errno;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw DatabaseError(result, SystemErrorOf(result, connection, lastErrno));
}

/// The library tells of the last thing it tried, which for a file that it could not make is not the reason.
DatabaseError Explained(const DatabaseError& error, const fs::path& folder) {
    if (error.Why() != Cause::Other || access(folder.c_str(), W_OK) == 0) return error;
    return DatabaseError(error.Code, errno);
}

Cause CauseOf(const std::exception& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) return database->Why();
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return CauseOf(system->code().value());
    return Cause::Other;
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr), connection);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    bool NextRow() { return Check(sqlite3_step(handle), connection) == SQLITE_ROW; }

    void Run(const auto&... parameters) {
        int index = 0;
        (Check(Bind(++index, parameters), connection), ...);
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

    sqlite3* connection;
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

constexpr const char* LogSuffixes[] = {"-wal", "-shm", "-journal"};

/// Those of the file's logs that are there.
std::set<std::string> LogsOf(const fs::path& file) {
    std::set<std::string> found;
    for (const char* suffix : LogSuffixes)
        if (fs::exists(file.string() + suffix)) found.insert(suffix);
    return found;
}

/// Gives a damaged file and the logs that were found with it a name that nothing has yet. Empty logs that only
/// opening it made go. A journal left behind would be played into the new file of the old name.
fs::path SetAside(const fs::path& file, const std::set<std::string>& foundLogs) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : LogSuffixes) {
        const fs::path log = file.string() + suffix;
        if (!fs::exists(log)) continue;
        if (foundLogs.contains(suffix)) {
            fs::rename(log, aside.string() + suffix);
        } else {
            fs::remove(log);
        }
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace

class Database {
public:
    /// Opens the file and reads all of it into `values`. Nothing is written to it before it has proved whole and of
    /// the right shape, so that a damaged file is set aside as it was found.
    Database(const fs::path& file, Access access, Store::Values& values) {
        const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
        connection.reset(opened);
        Check(result, opened);
        // Until the file has proved whole, closing must not fold the log into it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (access == Access::Exclusive) Execute("PRAGMA locking_mode=EXCLUSIVE");
        CheckIntegrity();
        Store::Values read = HasTable() ? ReadAll() : Store::Values();
        if (access != Access::ReadOnly) {
            Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT "
                    "PRIMARY KEY, value)");
        }
        values = std::move(read);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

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
    void Execute(const char* sql) {
        Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
    }

    void CheckIntegrity() {
        Statement check(connection.get(), "PRAGMA integrity_check(1)");
        if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT);
    }

    /// False for a new file. Something else of that name is damage, and so is a table in which a key may repeat:
    /// each save would add a row beside the old one, which would be read back at the next launch.
    bool HasTable() {
        Statement find(connection.get(), "SELECT type FROM sqlite_schema WHERE name = 'prefs'");
        if (!find.NextRow()) return false;
        if (find.Text(0) != "table") throw DatabaseError(SQLITE_ERROR);
        Statement unique(connection.get(),
                         "SELECT 1 FROM pragma_index_list('prefs') AS i WHERE i.\"unique\" AND NOT i.partial AND "
                         "(SELECT group_concat(name) FROM pragma_index_info(i.name)) = 'key'");
        if (!unique.NextRow()) throw DatabaseError(SQLITE_ERROR);
        return true;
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
    file = folder / "profile.db";
    try {
        Load();
    } catch (const std::runtime_error& error) {
        failing = true;
        Log::Error("Cannot open the profile in {} ({}): progress will not be saved", folder.string(), error.what());
        Report({.What = Prefs::Trouble::Kind::NotOpened, .Why = CauseOf(error), .Detail = error.what()});
    }
}

Store::~Store() = default;

void Store::Load() {
    const std::set<std::string> foundLogs = LogsOf(file);
    std::optional<DatabaseError> unwritable;
    for (const Access access : {Access::Shared, Access::Exclusive}) {
        try {
            database = std::make_unique<Database>(file, access, values);
            // The library opens a file that may not be written to for reading only, without a word.
            if (database->IsReadOnly()) NotSaved(DatabaseError(SQLITE_READONLY));
            return;
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                if (!unwritable) unwritable = Explained(error, file.parent_path());
                continue;
            }
            const fs::path aside = SetAside(file, foundLogs);
            Log::Error("The profile is damaged ({}); it was set aside as {}", error.what(), aside.string());
            Report({.What = Prefs::Trouble::Kind::SetAside, .Detail = error.what(), .Aside = aside});
            database = std::make_unique<Database>(file, access, values);
            return;
        }
    }
    // What kept the file from being written is the reason to give, not what the last resort says of it. With no file
    // at all, there is nothing to read either.
    if (fs::exists(file)) database = std::make_unique<Database>(file, Access::ReadOnly, values);
    NotSaved(*unwritable);
}

void Store::NotSaved(const std::exception& error) {
    if (!failing) {
        Log::Error("Cannot save the profile ({}): the stored one is left as it was", error.what());
        Report({.What = Prefs::Trouble::Kind::NotSaved, .Why = CauseOf(error), .Detail = error.what()});
    }
    failing = true;
}

void Store::Report(Prefs::Trouble trouble) {
    if (!reported.insert(trouble.What).second) return;
    trouble.File = file;
    trouble.Found = !values.empty();
    troubles.push_back(std::move(trouble));
}

std::optional<Prefs::Trouble> Store::TakeTrouble() {
    if (troubles.empty()) return std::nullopt;
    Prefs::Trouble first = std::move(troubles.front());
    troubles.erase(troubles.begin());
    return first;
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
        NotSaved(error);
    }
    return !failing;
}

}  // namespace engine
