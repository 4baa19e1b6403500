#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  uint32_t generation = 1;
  bool live = false;
};

// One table for the process: slot generations only ever grow, and slots are
// reused through a free list.
struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is the null object
  std::vector<uint32_t> free;
  std::size_t live = 0;

  ObjectId Add() {
    uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].live = true;
    ++live;
    return {index, slots[index].generation};
  }

  void Remove(ObjectId id) {
    Slot& slot = slots[id.index];
    slot.live = false;
    if (++slot.generation == 0) slot.generation = 1;  // generation 0 never names a live object
    free.push_back(id.index);
    --live;
  }
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() : m_id(Table().Add()) {}
Object::~Object() { Table().Remove(m_id); }

bool Object::IsLive(ObjectId id) {
  const auto& slots = Table().slots;
  return id.index != 0 && id.index < slots.size() && slots[id.index].live &&
         slots[id.index].generation == id.generation;
}

std::size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
