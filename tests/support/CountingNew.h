#pragma once
// Heap allocations made through the global operator new, counted while
// counting is on (on any thread). Only in a test executable that links the
// test_counting_new library, which replaces the global operator new; link it
// with -rdynamic so that STEADY_TRACE=1 prints a readable backtrace of each
// allocation counted.
namespace test {

void CountAllocations(bool on);
// Since the last reset.
long AllocationsCounted();
void ResetAllocationCount();

}  // namespace test
