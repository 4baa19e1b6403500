#pragma once
// SceneInterface<I>: finds the behaviour of the loaded scenes that implements
// the interface I (a round controller, say) and keeps it while its object
// lives, so that asking every physics step costs a handle check. Searches
// again, at each Get, while there is none.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace sdk {

template <class I>
class SceneInterface {
 public:
  // The first active implementer, or nullptr.
  I* Get() {
    if (m_owner) return m_interface;
    const auto found =
        engine::FindComponents([](const engine::Component& c) { return dynamic_cast<const I*>(&c) != nullptr; }, true);
    m_owner = found.empty() ? nullptr : found.front();
    m_interface = found.empty() ? nullptr : dynamic_cast<I*>(found.front());
    return m_interface;
  }

 private:
  engine::Ref<engine::Component> m_owner;
  I* m_interface = nullptr;
};

}  // namespace sdk
