#pragma once
// AnalyticsEventStore: the local stand-in for the analytics and attribution SDKs. Every event they
// are handed is recorded in the order sent, with the run number, the game time, its sink
// ("analytics" or "attribution"), its name and its parameters as typed JSON. One per runtime (Get()).
//
// Open(dataDirectory) keeps the events in "events.db" there, each committed when it is recorded,
// and starts a new run (runs count up across launches on the same directory); events recorded
// before are moved into it. Until then the events of this run are kept in memory as run 1.
// A store that cannot be opened or written logs one warning and drops the events of the rest of
// the run; the game goes on. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "sdk/analytics/AnalyticsParameter.h"

namespace sdk {

enum class EventSink { Analytics, Attribution };
// "analytics" or "attribution".
std::string_view ToString(EventSink sink);

struct StoredEvent {
  std::int64_t run = 0;
  double time = 0;  // game seconds
  EventSink sink = EventSink::Analytics;
  std::string name;
  nlohmann::ordered_json params;  // an object, in the order the parameters were given

  bool operator==(const StoredEvent&) const = default;
};

class AnalyticsEventStore {
 public:
  static constexpr std::string_view FILE_NAME = "events.db";

  explicit AnalyticsEventStore(engine::Runtime& runtime);
  ~AnalyticsEventStore();
  static AnalyticsEventStore& Get() { return engine::Runtime::Current().Subsystem<AnalyticsEventStore>(); }

  // False, with a warning, when the store cannot be used.
  bool Open(const std::filesystem::path& dataDirectory);
  void Record(EventSink sink, std::string_view name, std::span<const AnalyticsParameter> parameters = {});
  // Every stored event, earlier runs included, oldest first; those after the
  // first `skip` of them.
  std::vector<StoredEvent> Events(std::size_t skip = 0) const;
  std::int64_t run() const { return _run; }

 private:
  struct Database;
  void Insert(const StoredEvent& event);
  void Drop(const std::string& why);

  engine::Runtime& _runtime;
  std::unique_ptr<Database> _database;
  std::filesystem::path _file;
  std::vector<StoredEvent> _unopened;  // the events of this run while no file is open
  std::int64_t _run = 1;
  bool _dropping = false;
};

}  // namespace sdk
