#include "engine/core/Object.h"

#include "engine/core/SlotTable.h"

namespace engine {
namespace {

using ObjectTable = SlotTable<uint32_t>;

// One table for the process: slot generations only ever grow.
ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  const ObjectTable::Id id = Table().Add();
  m_id = {id.index, id.generation};
}
Object::~Object() { Table().Remove({m_id.index, m_id.generation}); }

bool Object::IsLive(ObjectId id) { return Table().IsLive({id.index, id.generation}); }

std::size_t Object::LiveCount() { return Table().live(); }

}  // namespace engine
