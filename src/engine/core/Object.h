#pragma once
// Object: the base of everything that lives in a scene (game objects and their
// components). Every object has a slot in the object table; destroying it bumps
// the slot's generation, so every handle to it reads as empty from then on.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Slot index and generation of a live object. Index 0 is the null object.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return m_id; }

  // True from Destroy() on (and for everything under a destroyed object); such an
  // object gets no further Start, updates or trigger calls and goes at the next flush.
  bool IsMarkedForDestroy() const { return m_markedForDestroy; }

  // Process-wide table of live objects. It is never reset, so handles kept
  // across a game restart stay empty rather than pointing at new objects.
  static bool IsLive(ObjectId id);
  static std::size_t LiveCount();

 protected:
  void MarkForDestroy() { m_markedForDestroy = true; }

 private:
  friend class Runtime;
  ObjectId m_id;
  bool m_markedForDestroy = false;
};

}  // namespace engine
