/*
 * Imitates asynchronous SDK calls with a queue of functions stamped with the frame they were
 * posted on. An Update hook runs those from earlier frames, and each completes the task its caller
 * holds. The fetch reads its file at that point, so a directory or defaults set in the meantime
 * still count.
 */
#include "services/firebase/PlatformSdk.h"

#include "engine/assets/ContentNode.h"
#include "engine/core/Log.h"

namespace services {
namespace {

// Serves both the type comparison and the wording of the error. Integers and fractions share one
// name, so 1 is accepted for a default of 0.5.
std::string KindName(const nlohmann::json& value) {
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return "null";
}

}  // namespace

PlatformSdk::PlatformSdk(engine::Runtime& runtime) : _runtime(runtime) {
  runtime.AddHook(engine::FramePhase::Update, [this] { RunPosted(); });
}

std::shared_ptr<PlatformTask<DependencyStatus>> PlatformSdk::CheckAndFixDependenciesAsync() {
  auto task = std::make_shared<PlatformTask<DependencyStatus>>();
  // The lambda shares ownership of the task, which keeps it alive even if the caller drops its
  // pointer.
  Post([this, task] { Complete(*task, false, DependencyStatus::Available); });
  return task;
}

std::shared_ptr<PlatformTask<bool>> PlatformSdk::FetchAndActivateAsync() {
  auto task = std::make_shared<PlatformTask<bool>>();
  Post([this, task] {
    auto values = ReadRemoteValues();
    // Replaces the whole map, so a key absent from the new file falls back to its default, not to
    // an earlier fetched value.
    if (values) _activated = std::move(*values);
    Complete(*task, !values, values.has_value());
  });
  return task;
}

RemoteConfigValue PlatformSdk::GetValue(std::string_view key) const {
  if (auto it = _activated.find(key); it != _activated.end()) return {it->second};
  if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second};
  return {};
}

std::optional<std::map<std::string, nlohmann::json, std::less<>>> PlatformSdk::ReadRemoteValues() const {
  if (_dataDirectory.empty()) return std::nullopt;
  const std::filesystem::path file = _dataDirectory / REMOTE_CONFIG_FILE;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  try {
    std::map<std::string, nlohmann::json, std::less<>> values;
    for (auto& [key, node] : engine::ContentNode::LoadFile(file, file.string()).Fields()) {
      // Only keys with a default are type-checked. With a default of false, the string "true"
      // fails the entire fetch, and values already collected are dropped with the local map.
      if (auto it = _defaults.find(key); it != _defaults.end() && KindName(node.json()) != KindName(it->second))
        node.Fail(KindName(it->second) + " like the key's default, found " + KindName(node.json()));
      values.emplace(key, node.json());
    }
    return values;
  } catch (const engine::ContentError& e) {
    engine::Log::Warning(std::string(e.what()) + "; the remote-config values stay as they were");
    return std::nullopt;
  }
}

void PlatformSdk::Post(std::function<void()> call) { _posted.emplace_back(_runtime.frameCount(), std::move(call)); }

void PlatformSdk::RunPosted() {
  std::vector<std::function<void()>> due;
  std::erase_if(_posted, [&](auto& posted) {
    // A call posted on frame 10 is kept while the count is 10 and runs on frame 11.
    if (posted.first >= _runtime.frameCount()) return false;
    due.push_back(std::move(posted.second));
    return true;
  });
  // Calls run after the queue has been sorted out, because one of them may Post again and change
  // _posted.
  for (auto& call : due) call();
}

template <class T>
void PlatformSdk::Complete(PlatformTask<T>& task, bool faulted, T result) {
  task.isCompleted = true;
  task.isFaulted = faulted;
  task.result = std::move(result);
  // Invoked last so the continuation sees the finished fields; one attached after completion is
  // not called.
  if (auto continuation = std::move(task.continuation)) continuation();
}

}  // namespace services
