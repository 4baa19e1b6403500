/*
 * Manages a renderer's material slots, with m_owned running parallel to m_materials. Assign
 * replaces both lists together, and material() and materials() swap a shared slot for a private
 * copy the first time they reach it, so later calls return the same object.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  Assign(std::move(materials), false);
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) { Assign(std::move(materials), true); }

void Renderer::Assign(std::vector<std::shared_ptr<Material>> materials, bool owned) {
  // Checked before anything is stored, so a throw leaves the previous materials in place.
  for (const auto& material : materials)
    if (!material)
      throw std::invalid_argument(std::string(ShortTypeName()) + " on '" + gameObject().name() +
                                  "': a material in the list is null");
  m_materials = std::move(materials);
  m_owned.assign(m_materials.size(), owned);
}

std::shared_ptr<Material> Renderer::material() {
  if (m_materials.empty()) return nullptr;
  OwnMaterial(0);
  return m_materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < m_materials.size(); ++i) OwnMaterial(i);
  return m_materials;
}

void Renderer::OwnMaterial(std::size_t index) {
  // Slots filled through SetMaterials are already marked as owned, so they are not copied.
  if (m_owned[index]) return;
  auto copy = std::make_shared<Material>(*m_materials[index]);
  copy->SetName(copy->name() + " (Instance)");
  m_materials[index] = std::move(copy);
  m_owned[index] = true;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform().localToWorldMatrix()); }

}  // namespace engine
