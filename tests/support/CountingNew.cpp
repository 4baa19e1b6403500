/*
 * Replaces the global operator new and delete so that a test can count heap allocations. The forms
 * of new all end in Allocate or AllocateAligned, which call Count before asking for memory, so a
 * failed request is counted too. The deletes all use std::free, which takes memory from both
 * malloc and aligned_alloc. Turning counting on or off leaves the total as it is, so a test resets
 * it before the stretch it measures.
 */
#include "support/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace {

// Both atomics are initialised with constants, so they are ready even for allocations made by
// static constructors before main.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void Count() {
  if (!g_counting.load(std::memory_order_relaxed)) return;
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (std::getenv("STEADY_TRACE")) {
    // Off while the trace is taken, since backtrace may allocate and would otherwise come back
    // into Count.
    g_counting = false;
    void* frames[24];
    const int n = backtrace(frames, 24);
    // Writes straight to standard error; backtrace_symbols would return its strings in malloc'ed
    // memory.
    backtrace_symbols_fd(frames, n, 2);
    [[maybe_unused]] const auto written = write(2, "----\n", 5);
    g_counting = true;
  }
}

void* Allocate(std::size_t size) {
  Count();
  // malloc(0) may return null, which would look like a failure here, while operator new must
  // return a real pointer even for size 0.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  Count();
  const auto align = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 40 bytes at
  // alignment 32 become (40 + 31) / 32 * 32 = 64.
  if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace test {

void CountAllocations(bool on) { g_counting = on; }
long AllocationsCounted() { return g_allocations.load(); }
void ResetAllocationCount() { g_allocations = 0; }

}  // namespace test

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// Turns the bad_alloc from Allocate into the null that nothrow callers check for; an exception
// leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
