#include "engine/rx/CompositeDisposable.h"

namespace engine {

void CompositeDisposable::Add(Disposable item) {
  if (m_disposed) {
    item.Dispose();
    return;
  }
  m_items.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
  // Taken out first: a dispose action may add to or clear this group again.
  auto items = std::exchange(m_items, {});
  for (Disposable& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
  m_disposed = true;
  Clear();
}

}  // namespace engine
