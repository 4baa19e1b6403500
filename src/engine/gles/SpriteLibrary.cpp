/*
 * Holds painters by name beside the pictures already made from them. Get looks among the finished
 * pictures first and runs a painter, or FallbackSprite, only on a miss.
 */
#include "engine/gles/SpriteLibrary.h"

#include "engine/gles/BuiltinSprites.h"

namespace engine {

SpriteLibrary::SpriteLibrary(Runtime&) {
  for (auto& [name, painter] : BuiltinSprites()) m_painters.emplace(name, std::move(painter));
}

void SpriteLibrary::Register(std::string name, Painter painter) {
  // Without this Get would go on returning the old picture and never call the new painter.
  m_painted.erase(name);
  m_painters.insert_or_assign(std::move(name), std::move(painter));
  ++m_revision;
}

void SpriteLibrary::Register(std::string name, std::shared_ptr<const SpriteImage> picture) {
  // This entry makes Has true for the name; Get itself finds the picture in m_painted.
  m_painters.insert_or_assign(name, [picture] { return *picture; });
  m_painted.insert_or_assign(std::move(name), std::move(picture));
  ++m_revision;
}

const SpriteImage& SpriteLibrary::Get(std::string_view name) {
  if (auto painted = m_painted.find(name); painted != m_painted.end()) return *painted->second;
  const auto painter = m_painters.find(name);
  auto image =
      std::make_shared<const SpriteImage>(painter != m_painters.end() ? painter->second() : FallbackSprite(name));
  return *m_painted.emplace(std::string(name), std::move(image)).first->second;
}

}  // namespace engine
