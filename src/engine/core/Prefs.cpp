#include "engine/core/Prefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The index of the alternative is the kind stored next to the value in the file.
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kSchemaVersion = "1";  // the user_version kCreateSchema sets
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2), value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// An open store and the statements every set and delete reuse. Members are destroyed in
// reverse order, so the statements are finalized before the database closes.
struct Store {
  Database db;
  Statement upsert;
  Statement erase;
  Statement eraseAll;
};

// Reads are served from `values`, which mirrors the store while one is open, but for the keys in
// `unsaved` whose writes failed.
struct PrefsState {
  std::optional<Store> store;
  Values values;
  std::set<std::string, std::less<>> unsaved;
  bool rewriteAll = false;  // a delete-all or a transaction failed: the store is rewritten from memory
  std::string saveProblem;
  int transactionDepth = 0;
  bool transactionBegun = false;  // the outermost Transaction's BEGIN succeeded
  std::function<void(std::string_view)> writeHook;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Null on failure; sqlite3_errmsg says why.
Statement Prepare(sqlite3* db, std::string_view sql, unsigned flags = 0) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &statement, nullptr);
  return Statement(statement);
}

std::string TextColumn(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The first column of the first row of `sql` ("" without rows); nullopt when it fails.
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql) {
  const Statement statement = Prepare(db, sql);
  if (!statement) return std::nullopt;
  const int step = sqlite3_step(statement.get());
  if (step == SQLITE_DONE) return std::string();
  if (step != SQLITE_ROW) return std::nullopt;
  return TextColumn(statement.get(), 0);
}

// False when the table is not ours.
bool LoadValues(sqlite3* db, Values& values) {
  const Statement select = Prepare(db, "SELECT key, kind, value FROM prefs");
  if (!select) return false;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = TextColumn(select.get(), 0);
    switch (sqlite3_column_int(select.get(), 1)) {
      case 0:
        values[std::move(key)] = sqlite3_column_int(select.get(), 2);
        break;
      case 1:
        values[std::move(key)] = static_cast<float>(sqlite3_column_double(select.get(), 2));
        break;
      default:
        values[std::move(key)] = TextColumn(select.get(), 2);
        break;
    }
  }
  return step == SQLITE_DONE;
}

// Opens `file` as the store and loads its values into `state`; on failure returns why and
// leaves `state` as it was.
std::string TryOpen(const fs::path& file, PrefsState& state) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Store store;
  store.db.reset(db);  // SQLite hands out a handle to close even when the open fails
  const auto why = [db] { return std::string(db ? sqlite3_errmsg(db) : "out of memory"); };
  if (opened != SQLITE_OK) return why();

  // The first read of a file that is not a database fails here; quick_check then reads every
  // page for damage inside one.
  const auto check = QueryText(db, "PRAGMA quick_check");
  if (!check) return why();
  if (*check != "ok") return "failed its check: " + *check;

  const auto version = QueryText(db, "PRAGMA user_version");
  const auto tables = QueryText(db, "SELECT count(*) FROM sqlite_master");
  if (!version || !tables) return why();
  if (*version == "0" && *tables == "0") {
    if (sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return why();
  } else if (*version != kSchemaVersion) {
    return "another schema, version " + *version;
  }

  Values values;
  if (!LoadValues(db, values)) return "another schema: " + why();
  store.upsert =
      Prepare(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", SQLITE_PREPARE_PERSISTENT);
  store.erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1", SQLITE_PREPARE_PERSISTENT);
  store.eraseAll = Prepare(db, "DELETE FROM prefs", SQLITE_PREPARE_PERSISTENT);
  if (!store.upsert || !store.erase || !store.eraseAll) return "another schema: " + why();
  // Only now that the file is known to be ours: switching to WAL rewrites its header.
  if (!QueryText(db, "PRAGMA journal_mode = WAL") || !QueryText(db, "PRAGMA synchronous = NORMAL")) return why();

  state.store = std::move(store);
  state.values = std::move(values);
  return {};
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

// Renames the file, and its write-ahead log with it so that the copy stays readable, to a name
// no earlier damaged copy has. Returns the new name.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  const fs::path stamped = fs::path(file) += ".damaged-" + UtcStamp();
  fs::path aside = stamped;
  for (int n = 2; fs::exists(aside); ++n) aside = fs::path(stamped) += "-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) return aside;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;  // usually absent
    fs::rename(fs::path(file) += suffix, fs::path(aside) += suffix, ignored);
  }
  return aside;
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, std::string_view value) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  sqlite3_bind_text(statement, index, value.empty() ? "" : value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// Notes a failed write: the first of a run of failures is logged, the rest are only counted as
// unsaved.
void Failed(PrefsState& state, const std::string& what, const char* why) {
  if (state.saveProblem.empty()) Log::Error("Prefs: could not " + what + ": " + why);
  state.saveProblem = why;
}

void Succeeded(PrefsState& state) {
  if (!state.saveProblem.empty() && state.unsaved.empty() && !state.rewriteAll) {
    Log::Info("Prefs: saving works again");
    state.saveProblem.clear();
  }
}

// Runs a bound statement and readies it for the next use; false when the write failed.
bool Run(sqlite3_stmt* statement, const std::string& what) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done) Failed(State(), what, sqlite3_errmsg(sqlite3_db_handle(statement)));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool Exec(PrefsState& state, const char* sql, const std::string& what) {
  if (sqlite3_exec(state.store->db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Failed(state, what, sqlite3_errmsg(state.store->db.get()));
  return false;
}

// Writes the key's value in memory to the store, or deletes it there when memory has none.
bool WriteKey(PrefsState& state, std::string_view key) {
  const auto found = state.values.find(key);
  bool stored = false;
  if (found == state.values.end()) {
    sqlite3_stmt* erase = state.store->erase.get();
    Bind(erase, 1, key);
    stored = Run(erase, "delete '" + std::string(key) + "'");
  } else {
    sqlite3_stmt* upsert = state.store->upsert.get();
    Bind(upsert, 1, key);
    Bind(upsert, 2, static_cast<int>(found->second.index()));
    std::visit([upsert](const auto& typed) { Bind(upsert, 3, typed); }, found->second);
    stored = Run(upsert, "save '" + std::string(key) + "'");
  }
  if (!stored) state.unsaved.emplace(key);
  return stored;
}

// Writes what failed writes left unsaved, in one transaction.
void StoreUnsaved(PrefsState& state) {
  if (!state.store || (state.unsaved.empty() && !state.rewriteAll)) return;
  Prefs::Transaction transaction;
  if (std::exchange(state.rewriteAll, false)) {
    state.unsaved.clear();
    if (!Run(state.store->eraseAll.get(), "delete all preferences")) {
      state.rewriteAll = true;
      return;
    }
    for (const auto& entry : state.values) state.unsaved.insert(entry.first);
  }
  for (const std::string& key : std::exchange(state.unsaved, {})) WriteKey(state, key);
}

// Stores the changed key; unsaved values from failed writes are tried again first.
void Changed(std::string_view key) {
  PrefsState& state = State();
  if (!state.store) return;
  {
    Prefs::Transaction transaction;
    StoreUnsaved(state);
    WriteKey(state, key);
  }
  if (state.writeHook) state.writeHook(key);
}

void Put(std::string_view key, Value value) {
  State().values.insert_or_assign(std::string(key), std::move(value));
  Changed(key);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
  const Values& values = State().values;
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
  Close();
  std::error_code error;  // a folder that cannot be made shows as the open failing
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  PrefsState& state = State();
  std::string problem = TryOpen(file, state);
  if (problem.empty()) return true;

  const std::string name = "'" + file.string() + "'";
  const auto keptInMemory = [&state](const std::string& what) {
    Log::Warning("Prefs: " + what + "; preferences are kept in memory only and will not be saved");
    state.saveProblem = what;
    return false;
  };
  if (!fs::exists(file, error)) return keptInMemory("cannot create the store " + name + " (" + problem + ")");
  const fs::path aside = MoveAside(file, error);
  if (error) {
    return keptInMemory("the store " + name + " is unusable (" + problem + ") and could not be moved aside (" +
                        error.message() + ")");
  }
  Log::Warning("Prefs: the store " + name + " was damaged (" + problem + "); it was moved to '" + aside.string() +
               "' and the game starts with empty preferences");
  problem = TryOpen(file, state);
  if (problem.empty()) return true;
  return keptInMemory("cannot create a new store " + name + " (" + problem + ")");
}

void Prefs::Close() {
  PrefsState& state = State();
  state.store.reset();
  state.values.clear();
  state.unsaved.clear();
  state.rewriteAll = false;
  state.saveProblem.clear();
  state.transactionDepth = 0;
  state.transactionBegun = false;
}

bool Prefs::IsOpen() { return State().store.has_value(); }

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
int Prefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

bool Prefs::HasKey(std::string_view key) { return State().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& state = State();
  if (const auto found = state.values.find(key); found != state.values.end()) state.values.erase(found);
  Changed(key);
}

void Prefs::DeleteAll() {
  PrefsState& state = State();
  state.values.clear();
  state.unsaved.clear();
  if (!state.store) return;
  {
    Transaction transaction;
    state.rewriteAll = !Run(state.store->eraseAll.get(), "delete all preferences");
  }
  if (state.writeHook) state.writeHook({});
}

Prefs::Transaction::Transaction() {
  PrefsState& state = State();
  if (state.transactionDepth++ == 0 && state.store)
    state.transactionBegun = Exec(state, "BEGIN IMMEDIATE", "start saving");
}

Prefs::Transaction::~Transaction() {
  PrefsState& state = State();
  if (state.transactionDepth == 0) return;  // the store was closed inside it
  if (--state.transactionDepth > 0 || !state.store) return;
  if (sqlite3_get_autocommit(state.store->db.get())) {
    // Either BEGIN failed, and each write committed or failed on its own, or a failing write
    // (a full disk) made SQLite roll the whole transaction back, the writes before it too.
    if (std::exchange(state.transactionBegun, false)) state.rewriteAll = true;
    Succeeded(state);
    return;
  }
  state.transactionBegun = false;
  if (Exec(state, "COMMIT", "save")) {
    Succeeded(state);
    return;
  }
  // Nothing of the transaction reached the file: every value it touched is unsaved.
  sqlite3_exec(state.store->db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  state.rewriteAll = true;
}

const std::string& Prefs::SaveProblem() { return State().saveProblem; }

bool Prefs::Retry() {
  PrefsState& state = State();
  StoreUnsaved(state);
  return state.saveProblem.empty();
}

void Prefs::SetWriteHook(std::function<void(std::string_view key)> hook) { State().writeHook = std::move(hook); }

}  // namespace engine
