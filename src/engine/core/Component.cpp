/*
 * Cuts a type name after its last "::", so "engine::Transform" gives "Transform", and forwards
 * transform() to the owning object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string_view Component::ShortTypeName() const {
  const std::string_view name = TypeName();
  const auto colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

Transform& Component::transform() const { return m_gameObject->transform(); }

}  // namespace engine
