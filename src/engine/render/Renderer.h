#pragma once
// Renderer: the base of everything drawn in the 3D view (meshes, skinned
// meshes, lines). It holds the material list (one material per sub-mesh) and
// reports its world bounds. A renderer is drawn while it is enabled and its
// object is active.
//
// Materials: sharedMaterials are the Material objects as given, possibly used
// by other renderers too. material()/materials() give this renderer copies of
// its own, made on first use ("<name> (Instance)") and kept from then on, so
// a change to them shows here only. SetMaterials hands the renderer materials
// it takes as its own (no copy is made of them).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
  // The first shared material, or nullptr.
  std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
  // Throws on a null material.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

  // The first material as this renderer's own, or nullptr without materials.
  std::shared_ptr<Material> material();
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // Local bounds of what it draws.
  virtual Bounds localBounds() const = 0;
  // World-space box around the local bounds.
  virtual Bounds bounds() const;

 private:
  void OwnMaterial(std::size_t index);
  void Assign(std::vector<std::shared_ptr<Material>> materials, bool owned);

  std::vector<std::shared_ptr<Material>> m_materials;
  std::vector<bool> m_owned;  // per slot: this renderer's own copy
};

}  // namespace engine
