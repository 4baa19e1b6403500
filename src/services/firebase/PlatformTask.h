#pragma once
// PlatformTask<T>: an operation of the platform SDK that completes on a later frame, on the
// main thread. Poll isCompleted, or set continuation, which runs once when it completes
// (whether it succeeded or failed).
#include <functional>

namespace services {

template <class T>
struct PlatformTask {
  bool isCompleted = false;
  bool isFaulted = false;  // completed with a failure; result is then meaningless
  T result{};
  std::function<void()> continuation;
};

}  // namespace services
