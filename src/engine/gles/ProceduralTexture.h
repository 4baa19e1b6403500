#pragma once
// ProceduralTexture: the surface patterns materials name in _MainTex or
// _BaseMap, painted in code as light greys that the material's colour tints.
// The name's words pick the pattern, case ignored: "wood" (planks), "tile"
// (square tiles), "brick", "fabric", "cloth", "carpet" or "rug" (a weave),
// "check" (a checkerboard), "stripe", "grass"; any other name gets a faint
// grain. One texture covers two world units and repeats.
#include <string_view>

#include "engine/gles/SpriteCanvas.h"

namespace engine {

SpriteImage PaintTexture(std::string_view name);

}  // namespace engine
