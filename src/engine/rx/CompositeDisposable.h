#pragma once
// CompositeDisposable: a group of subscriptions that end together, in the
// order they were added. Clear() disposes them and keeps the group usable;
// Dispose() disposes them and closes the group, so that anything added later
// is disposed at once. The destructor disposes what is left.
#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable item);
  void Clear();
  void Dispose();

  std::size_t Count() const { return m_items.size(); }
  bool IsDisposed() const { return m_disposed; }

 private:
  std::vector<Disposable> m_items;
  bool m_disposed = false;
};

}  // namespace engine
