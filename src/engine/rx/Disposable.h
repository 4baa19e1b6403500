#pragma once
// Disposable: the handle of one subscription (or any undo action). Dispose()
// runs the action once; so does the destructor, which makes a Disposable a
// scoped subscription: keep it in a member, a CompositeDisposable or hand it
// to an object with AddTo. Dropping it ends the subscription at once.
//
// Disposing is safe at any time, also from inside the publish it would stop:
// the subscriber is not called again, not even later in that publish.
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class CompositeDisposable;
class Component;
class GameObject;

class [[nodiscard]] Disposable {
 public:
  Disposable() = default;  // nothing to dispose
  explicit Disposable(std::function<void()> dispose) : m_dispose(std::move(dispose)) {}
  Disposable(Disposable&& other) noexcept : m_dispose(std::exchange(other.m_dispose, nullptr)) {}
  Disposable& operator=(Disposable&& other) noexcept;
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() { Dispose(); }

  void Dispose();
  // True once disposed, and for an empty handle.
  bool IsDisposed() const { return !m_dispose; }

  // Hands the subscription to a group, which disposes it with its Clear or Dispose.
  void AddTo(CompositeDisposable& group) &&;
  // Ties the subscription to an object: disposed when the object is really
  // destroyed (at the destroy flush, or when its scene unloads), at once when
  // the object is already gone. Deactivating the object does not dispose.
  void AddTo(const Ref<GameObject>& object) &&;
  // The same for the component's game object.
  void AddTo(const Ref<Component>& component) &&;

 private:
  std::function<void()> m_dispose;
};

}  // namespace engine
