#pragma once
// RenderStats: what the last frame cost.
#include <ctime>

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  // This thread's CPU time in Render: building the draw lists and submitting
  // them. A software GL does part of its drawing on this thread too.
  double cpuMilliseconds = 0;
  // Of that, building the draw lists alone (no GL calls).
  double buildMilliseconds = 0;
};

// This thread's CPU clock, in milliseconds.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace engine
