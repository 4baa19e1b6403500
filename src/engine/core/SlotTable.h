#pragma once
// SlotTable<Generation>: the slots of live objects, each named by its index and
// the slot's generation. Freeing a slot bumps its generation, so the old
// occupant's id stops matching; a slot whose generation is used up is retired
// instead of wrapping round, so that no old id can ever name a new occupant.
// Slot 0 is never handed out (index 0 names nothing).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

template <typename Generation>
class SlotTable {
 public:
  struct Id {
    std::uint32_t index = 0;
    Generation generation = 0;
  };

  Id Add() {
    std::uint32_t index;
    if (!m_free.empty()) {
      index = m_free.back();
      m_free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(m_slots.size());
      m_slots.emplace_back();
    }
    m_slots[index].live = true;
    ++m_live;
    return {index, m_slots[index].generation};
  }

  void Remove(Id id) {
    Slot& slot = m_slots[id.index];
    slot.live = false;
    --m_live;
    if (slot.generation == std::numeric_limits<Generation>::max()) return;  // retired
    ++slot.generation;
    m_free.push_back(id.index);
  }

  bool IsLive(Id id) const {
    return id.index != 0 && id.index < m_slots.size() && m_slots[id.index].live &&
           m_slots[id.index].generation == id.generation;
  }

  std::size_t live() const { return m_live; }
  std::size_t slots() const { return m_slots.size(); }

 private:
  struct Slot {
    Generation generation = 1;  // 0 never names a live object
    bool live = false;
  };
  std::vector<Slot> m_slots{Slot{}};
  std::vector<std::uint32_t> m_free;
  std::size_t m_live = 0;
};

}  // namespace engine
