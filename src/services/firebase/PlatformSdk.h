#pragma once
// PlatformSdk: the local stand-in for the platform SDK's start-up and remote configuration (its
// analytics half is the event store of sdk/analytics). One per runtime (Get()). Tasks complete
// on a later frame, on the main thread, as a real SDK's continuations would.
//
// - CheckAndFixDependenciesAsync(): there is nothing to fix locally; it completes Available.
// - Remote config: SetDefaults() registers the values that stand until a fetch brings others.
//   FetchAndActivateAsync() reads "remote-config.json" in the data directory, a JSON object of
//   key to value, and activates its values at once. A missing file (or no data directory) fails
//   the fetch without a message; a malformed one (not JSON, not an object, or a value whose type
//   differs from its key's default) fails it with one warning naming the file and the fault.
//   Either way the values from before the fetch stand.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "services/firebase/PlatformTask.h"

namespace services {

enum class DependencyStatus { Available, Unavailable };

// A remote-config value as the SDK hands it out; null when the key is unknown.
struct RemoteConfigValue {
  nlohmann::json value;
  // The value when it is a boolean, false otherwise.
  bool BooleanValue() const { return value.is_boolean() && value.get<bool>(); }
};

class PlatformSdk {
 public:
  static constexpr std::string_view REMOTE_CONFIG_FILE = "remote-config.json";

  explicit PlatformSdk(engine::Runtime& runtime);
  static PlatformSdk& Get() { return engine::Runtime::Current().Subsystem<PlatformSdk>(); }

  // Where the fetch looks for its file; unset, every fetch fails.
  void SetDataDirectory(std::filesystem::path directory) { _dataDirectory = std::move(directory); }

  std::shared_ptr<PlatformTask<DependencyStatus>> CheckAndFixDependenciesAsync();

  void SetDefaults(std::map<std::string, nlohmann::json, std::less<>> defaults) { _defaults = std::move(defaults); }
  // The result is true when remote values were activated.
  std::shared_ptr<PlatformTask<bool>> FetchAndActivateAsync();
  // The fetched value, else the default, else null.
  RemoteConfigValue GetValue(std::string_view key) const;

 private:
  // Runs call on the first frame after this one.
  void Post(std::function<void()> call);
  void RunPosted();
  template <class T>
  void Complete(PlatformTask<T>& task, bool faulted, T result);
  // The values of the file, or nullopt when the fetch fails.
  std::optional<std::map<std::string, nlohmann::json, std::less<>>> ReadRemoteValues() const;

  engine::Runtime& _runtime;
  std::filesystem::path _dataDirectory;
  std::map<std::string, nlohmann::json, std::less<>> _defaults;
  std::map<std::string, nlohmann::json, std::less<>> _activated;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> _posted;  // frame posted, call
};

}  // namespace services
