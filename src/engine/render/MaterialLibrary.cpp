/*
 * Keeps one shared material per name in a sorted map, made on first request and dropped at an
 * asset unload once unused.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/core/Runtime.h"

namespace engine {

MaterialLibrary::MaterialLibrary(Runtime& runtime) {
  // A count of 1 means only the map still holds the material; one held anywhere else stays.
  runtime.AddAssetUnloader(
      [this] { std::erase_if(m_materials, [](const auto& entry) { return entry.second.use_count() == 1; }); });
}

const std::shared_ptr<Material>& MaterialLibrary::Get(std::string_view name) {
  auto it = m_materials.find(name);
  if (it == m_materials.end())
    it = m_materials.emplace(std::string(name), std::make_shared<Material>("Standard", std::string(name))).first;
  return it->second;
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  const auto it = m_materials.find(name);
  return it == m_materials.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Material>> MaterialLibrary::FindWithPrefix(std::string_view prefix) const {
  std::vector<std::shared_ptr<Material>> found;
  // Sorted names keep those sharing a prefix adjacent, so the first mismatch ends the scan; an
  // empty prefix matches all.
  for (auto it = m_materials.lower_bound(prefix); it != m_materials.end() && it->first.starts_with(prefix); ++it)
    found.push_back(it->second);
  return found;
}

}  // namespace engine
