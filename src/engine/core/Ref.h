#pragma once
// Ref<T>: a generation-checked handle to a game object or component. It reads
// as empty once the object has really been destroyed (at the flush after the
// frame's LateUpdate), so "if (!ref)" is how code asks whether an object it
// registered still exists. Never keep raw pointers to other objects.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_ptr(object), m_id(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The object, or nullptr when the handle is empty or the object is gone.
  T* get() const { return Object::IsLive(m_id) ? m_ptr : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* object = get();
    if (!object) throw MissingReference("the object behind this handle has been destroyed or was never set");
    return *object;
  }

  void reset() { *this = Ref(); }
  ObjectId id() const { return m_id; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return m_id == other.id();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* m_ptr = nullptr;
  ObjectId m_id;
};

// Checked downcast of a handle: empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
