#pragma once
// SpriteShapes: what sprite painters build shapes from, the built-in ones and
// a game's own. Shapes are signed distances (negative inside), so they
// combine, grow and move exactly.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gles/SpriteCanvas.h"

namespace engine {

SpriteCanvas::Distance Union(std::vector<SpriteCanvas::Distance> shapes);
// Where both shapes are.
SpriteCanvas::Distance Intersect(SpriteCanvas::Distance a, SpriteCanvas::Distance b);
SpriteCanvas::Distance Subtract(SpriteCanvas::Distance shape, SpriteCanvas::Distance hole);
// The shape shifted by offset pixels (shadows).
SpriteCanvas::Distance Moved(SpriteCanvas::Distance shape, glm::vec2 offset);
// The shape grown by amount pixels (shrunk when negative): rounded corners, outlines.
SpriteCanvas::Distance Grow(SpriteCanvas::Distance shape, float amount);
// The ten corners of a five-pointed star, the first point at the top.
std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner);

}  // namespace engine
