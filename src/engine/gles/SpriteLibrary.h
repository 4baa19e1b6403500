#pragma once
// SpriteLibrary: the pictures UI images name, painted in code (a runtime
// subsystem: Runtime::Subsystem<SpriteLibrary>()). It starts with the
// built-in sprites (see BuiltinSprites.h) and the game adds its own painters.
// A picture is painted on first use and kept; an unknown name gets a clean
// rounded rectangle (with a button's lower lip when the name contains
// "Button"), so every image draws.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gles/SpriteCanvas.h"

namespace engine {

class Runtime;

class SpriteLibrary {
 public:
  using Painter = std::function<SpriteImage()>;

  explicit SpriteLibrary(Runtime&);

  // Adds or replaces a painter; a replaced picture is painted again.
  void Register(std::string name, Painter painter);
  // Adds or replaces a picture made elsewhere, kept as it is (shared, not copied).
  void Register(std::string name, std::shared_ptr<const SpriteImage> picture);
  bool Has(std::string_view name) const { return m_painters.contains(name); }
  const SpriteImage& Get(std::string_view name);
  // Goes up with every Register, so a renderer knows to drop what it copied.
  std::uint64_t revision() const { return m_revision; }

 private:
  std::map<std::string, Painter, std::less<>> m_painters;
  std::map<std::string, std::shared_ptr<const SpriteImage>, std::less<>> m_painted;
  std::uint64_t m_revision = 0;
};

}  // namespace engine
