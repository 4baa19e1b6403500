/*
 * Writes analytics events as rows of a SQLite file, or holds them in memory until there is one.
 * Record inserts at once when a database is open, fills _unopened before that, and does nothing
 * once the store is dropping. Open moves the held events into the file under the new run number. A
 * failure in Open or in an insert goes through Drop, which closes the database and discards what
 * is held; another call to Open starts afresh.
 */
#include "sdk/analytics/AnalyticsEventStore.h"

#include <algorithm>

#include <sqlite3.h>

#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"

namespace sdk {
namespace {

// The store is appended to in play and read only by tools: a small page
// cache keeps its memory flat however long the game runs and the file grows.
constexpr const char* kCreateSchema =
    "PRAGMA cache_size = -128;"
    "CREATE TABLE IF NOT EXISTS runs (run INTEGER PRIMARY KEY AUTOINCREMENT);"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, run INTEGER NOT NULL,"
    " time REAL NOT NULL, sink TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL);";

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Starts from an explicit object, so an event without parameters is stored as {} and not as null.
// When two parameters share a name, the later value replaces the earlier one in its place.
nlohmann::ordered_json ToJson(std::span<const AnalyticsParameter> parameters) {
  auto object = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit(
        [&](const auto& value) {
          // The choice is made at compile time because std::monostate has no JSON conversion; the
          // other alternatives keep their own type.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
            object[parameter.name] = nullptr;
          else
            object[parameter.name] = value;
        },
        parameter.value);
  }
  return object;
}

std::string TextColumn(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length is asked for after the text, since fetching the text may convert the column and
  // change its size. A null column gives an empty string.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

// These words are also the stored form: Events compares against "attribution", so a changed word
// would misread rows already in a file.
std::string_view ToString(EventSink sink) { return sink == EventSink::Attribution ? "attribution" : "analytics"; }

struct AnalyticsEventStore::Database {
  // Members are destroyed after this body, so without the reset the statement would still be alive
  // at sqlite3_close, which would refuse and leave the connection open.
  ~Database() {
    insert.reset();  // statements go before the connection closes
    sqlite3_close(db);
  }
  // SQLite leaves db null when it cannot allocate the connection. The message is returned as a
  // copy, so it outlives the connection when Drop closes it.
  std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  sqlite3* db = nullptr;
  Statement insert;
};

AnalyticsEventStore::AnalyticsEventStore(engine::Runtime& runtime) : _runtime(runtime) {}
// Defined here because deleting the unique_ptr's Database needs the complete type.
AnalyticsEventStore::~AnalyticsEventStore() = default;

bool AnalyticsEventStore::Open(const std::filesystem::path& dataDirectory) {
  _database.reset();
  _dropping = false;
  _file = dataDirectory / FILE_NAME;
  std::error_code ignored;  // a folder that cannot be made fails the open below
  std::filesystem::create_directories(dataDirectory, ignored);

  // Stays local until every step has succeeded, so an early return closes the connection and
  // leaves _database null.
  auto database = std::make_unique<Database>();
  sqlite3_open_v2(_file.c_str(), &database->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_stmt* insert = nullptr;
  // The chain stops at the first failing step, so Error() describes that one.
  if (sqlite3_errcode(database->db) != SQLITE_OK ||
      sqlite3_exec(database->db, kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(database->db, "INSERT INTO runs DEFAULT VALUES", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(database->db, "INSERT INTO events (run, time, sink, name, params) VALUES (?1, ?2, ?3, ?4, ?5)",
                         -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr) != SQLITE_OK) {
    Drop(database->Error());
    return false;
  }
  database->insert.reset(insert);
  // Read before any event is inserted, while the last row is still the one in runs.
  _run = sqlite3_last_insert_rowid(database->db);
  _database = std::move(database);
  // The exchange empties _unopened first, because a failing Insert calls Drop, which clears that
  // vector and would break a loop over it.
  for (StoredEvent& event : std::exchange(_unopened, {})) {
    event.run = _run;
    // Once one insert has failed there is no database, and the remaining events are skipped.
    if (_database) Insert(event);
  }
  return _database != nullptr;
}

void AnalyticsEventStore::Record(EventSink sink, std::string_view name,
                                 std::span<const AnalyticsParameter> parameters) {
  if (_dropping) return;
  StoredEvent event{_run, _runtime.time(), sink, std::string(name), ToJson(parameters)};
  if (_database)
    Insert(event);
  else
    _unopened.push_back(std::move(event));
}

void AnalyticsEventStore::Insert(const StoredEvent& event) {
  sqlite3_stmt* insert = _database->insert.get();
  const std::string params = event.params.dump();
  const std::string_view sink = ToString(event.sink);
  // A statement that has been stepped must be reset before SQLite accepts new bindings.
  sqlite3_reset(insert);
  sqlite3_bind_int64(insert, 1, event.run);
  sqlite3_bind_double(insert, 2, event.time);
  // SQLITE_TRANSIENT makes SQLite copy the text, since the bindings outlive the locals of this
  // call.
  sqlite3_bind_text(insert, 3, sink.data(), static_cast<int>(sink.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(insert, 4, event.name.data(), static_cast<int>(event.name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(insert, 5, params.data(), static_cast<int>(params.size()), SQLITE_TRANSIENT);
  // No transaction is open, so each step commits its own row. Drop destroys the statement, so
  // insert must not be used after it.
  if (sqlite3_step(insert) != SQLITE_DONE) Drop(_database->Error());
}

void AnalyticsEventStore::Drop(const std::string& why) {
  engine::Log::Warning("Analytics event store " + _file.string() + ": " + why +
                       "; the analytics events of this run are dropped");
  _database.reset();
  _unopened.clear();
  _dropping = true;
}

// After a drop both sources are empty, and so is the result. In memory skip is clamped: skipping 5
// of 3 held events gives none.
std::vector<StoredEvent> AnalyticsEventStore::Events(std::size_t skip) const {
  if (!_database)
    return {_unopened.begin() + static_cast<std::ptrdiff_t>(std::min(skip, _unopened.size())), _unopened.end()};
  std::vector<StoredEvent> events;
  sqlite3_stmt* select = nullptr;
  // SQLite takes OFFSET only together with LIMIT, and -1 means no limit.
  sqlite3_prepare_v2(_database->db, "SELECT run, time, sink, name, params FROM events ORDER BY id LIMIT -1 OFFSET ?",
                     -1, &select, nullptr);
  const Statement statement(select);
  if (select) sqlite3_bind_int64(select, 1, static_cast<sqlite3_int64>(skip));
  while (select && sqlite3_step(select) == SQLITE_ROW) {
    // Parameters that do not parse become a discarded JSON value instead of throwing.
    events.push_back({sqlite3_column_int64(select, 0), sqlite3_column_double(select, 1),
                      TextColumn(select, 2) == "attribution" ? EventSink::Attribution : EventSink::Analytics,
                      TextColumn(select, 3),
                      nlohmann::ordered_json::parse(TextColumn(select, 4), nullptr, /*allow_exceptions=*/false)});
  }
  return events;
}

}  // namespace sdk
