#include "engine/storage/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace Engine::Store {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for an outside tool that has the database open.
constexpr int BUSY_MILLISECONDS = 200;

/// The pages of changes that the log gathers before they are moved into the database.
constexpr int CHECKPOINT_PAGES = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// A commit only appends to the log of changes. Moving the log into the database waits for the disk, longer than a
/// frame may take, so a thread of its own does that through a second connection while the app goes on writing.
class Checkpointer {
 public:
  explicit Checkpointer(const fs::path& file) : thread_([this, file] { Run(file); }) {}
  Checkpointer(const Checkpointer&) = delete;
  ~Checkpointer() {
    Signal(stopped_);
    thread_.join();
  }

  void Request() { Signal(requested_); }

 private:
  void Signal(bool& flag) {
    {
      const std::lock_guard lock(mutex_);
      flag = true;
    }
    wake_.notify_one();
  }

  void Run(const fs::path& file) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      std::unique_lock lock(mutex_);
      while (wake_.wait(lock, [this] { return requested_ || stopped_; }), !stopped_) {
        requested_ = false;
        lock.unlock();
        // Passive: what a reader still needs stays in the log for the next time.
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
      }
    }
    sqlite3_close(connection);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopped_ = false;
  std::thread thread_;  // Last, to start once the rest is made.
};

std::unique_ptr<Checkpointer> checkpointer;

int folderLock = -1;
/// Null while the store lives in memory only.
sqlite3* database = nullptr;
std::map<std::string, Value> values;
/// Keys whose last change is not on disk. After a failed write they go with the next one.
std::set<std::string> unsaved;
/// While above 0, writes wait for the end of `Together`.
int holding = 0;

int Execute(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

/// A statement that failed to prepare is null, which SQLite refuses to run.
Statement Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextAt(row, column);
  }
}

bool SaveKey(const std::string& key) {
  const auto found = values.find(key);
  const Value* value = found == values.end() ? nullptr : &found->second;
  const Statement statement = Prepare(value ? "REPLACE INTO store VALUES (?, ?)" : "DELETE FROM store WHERE key = ?");
  sqlite3_bind_text(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC);
  if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *number);
  if (const auto* number = std::get_if<float>(value)) sqlite3_bind_double(statement.get(), 2, *number);
  if (const auto* text = std::get_if<std::string>(value)) {
    sqlite3_bind_text(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC);
  }
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

void Save() {
  if (!database || unsaved.empty() || holding > 0) return;
  if (Execute("BEGIN") == SQLITE_OK && std::ranges::all_of(unsaved, SaveKey) && Execute("COMMIT") == SQLITE_OK) {
    return unsaved.clear();
  }
  Log::Warning("Cannot write to the store: {}", sqlite3_errmsg(database));
  Execute("ROLLBACK");
}

void MarkAllUnsaved() {
  for (const auto& [key, value] : values) unsaved.insert(key);
}

void Disconnect() {
  checkpointer.reset();  // Its connection closes first, so that the last one, closing, empties the log.
  sqlite3_close(std::exchange(database, nullptr));
}

/// Instead of SQLite's own checkpoints, which would run in the middle of a commit.
void CheckpointAside(const fs::path& file) {
  checkpointer = std::make_unique<Checkpointer>(file);
  sqlite3_wal_hook(
      database,
      [](void*, sqlite3*, const char*, int pages) {
        if (pages >= CHECKPOINT_PAGES) checkpointer->Request();
        return SQLITE_OK;
      },
      nullptr);
}

/// Reads as many rows as can be read, and answers SQLite's code for the state of the database.
int ReadAll() {
  const Statement rows = Prepare("SELECT key, value FROM store");
  if (!rows) return sqlite3_errcode(database);
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  if (code != SQLITE_DONE) return code;
  const Statement check = Prepare("PRAGMA quick_check");
  code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) return code;
  return TextAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Stays connected only if it answers SQLITE_OK.
int Connect(const fs::path& file, bool exclusive = false) {
  int code = sqlite3_open(file.c_str(), &database);
  // Closing must leave the files of a damaged database as they were found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
  if (code == SQLITE_OK && exclusive) code = Execute("PRAGMA locking_mode = EXCLUSIVE");
  // With these settings a commit hands the change to the system, which outlives the app, but does not wait for the
  // disk.
  if (code == SQLITE_OK) code = Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  if (code == SQLITE_OK) code = Execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value)");
  if (code == SQLITE_OK) code = ReadAll();
  if (code == SQLITE_OK) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  } else {
    Disconnect();
  }
  return code;
}

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

void SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  Log::Warning("The store was damaged, and has been set aside as {}", aside);
}

/// The system lets go of the lock however the app ends.
void LockFolder(const fs::path& dataDir) {
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (!error) folderLock = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock < 0) {
    const std::string why = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", dataDir.string(), why));
  }
  if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(std::exchange(folderLock, -1));
    throw std::runtime_error(fmt::format("Another copy of the app is using the data folder {}", dataDir.string()));
  }
}

template <class T>
T GetAs(const std::string& key, const T& fallback) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return GetAs(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return GetAs(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return GetAs(key, fallback); }

std::optional<Value> Get(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return values.at(key);
}

bool Has(const std::string& key) { return values.contains(key); }

std::string KeepAside(const std::string& key, Value value) {
  std::string aside = key;
  for (int number = 2; Has(aside) && values.at(aside) != value; ++number) aside = fmt::format("{}-{}", key, number);
  Set(aside, std::move(value));
  return aside;
}

void Set(const std::string& key, Value value) {
  if (!Has(key) || values.at(key) != value) unsaved.insert(key);
  values[key] = std::move(value);
  Save();
}

void Together(const std::function<void()>& change) {
  struct Hold {
    Hold() { ++holding; }
    Hold(const Hold&) = delete;
    ~Hold() {
      --holding;
      Save();
    }
  } hold;
  change();
}

void Delete(const std::string& key) {
  if (values.erase(key)) unsaved.insert(key);
  Save();
}

void DeleteAll() {
  MarkAllUnsaved();
  values.clear();
  Save();
}

void Open(const fs::path& dataDir) {
  LockFolder(dataDir);
  const fs::path file = dataDir / "store.sqlite";
  int code = Connect(file);
  bool shared = code == SQLITE_OK;
  // A full disk has no room for the index that sharing needs, but what was saved can still be read without it.
  if (code != SQLITE_OK && !IsDamage(code)) code = Connect(file, /*exclusive=*/true);
  if (IsDamage(code)) {
    SetAside(file);
    MarkAllUnsaved();  // What could still be read moves to the new database.
    code = Connect(file);
    shared = code == SQLITE_OK;
    Save();
  }
  if (shared) CheckpointAside(file);
  if (code != SQLITE_OK) Log::Warning("Cannot open the store, so nothing will be saved: {}", sqlite3_errstr(code));
}

void Close() {
  Save();
  Disconnect();
  values.clear();
  unsaved.clear();
  if (folderLock >= 0) close(std::exchange(folderLock, -1));
}

}  // namespace Engine::Store
