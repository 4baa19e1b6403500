#pragma once
// SpriteShapes: what sprite painters build pictures from, the built-in ones
// and a game's own. Shapes combine as signed distances (negative inside);
// PaintRaised and PaintIcon give the looks the sprites share: a body lit from
// the top over a darker lower lip, and a white icon on a soft dark outline.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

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

// Colours of a raised body: its face from top to bottom, and the lip under it.
struct RaisedLook {
  glm::vec4 top{1, 1, 1, 1};
  glm::vec4 bottom{0.92f, 0.92f, 0.92f, 1};
  glm::vec4 lip{0.7f, 0.7f, 0.7f, 1};
};

// A rounded rect (a circle when the radius is half its size) whose lower lip
// pixels show below the face, with a soft highlight along the top.
void PaintRaised(SpriteCanvas& canvas, glm::vec2 min, glm::vec2 max, float radius, float lip, const RaisedLook& look);
// The shape in colour over a dark outline outline pixels wide.
void PaintIcon(SpriteCanvas& canvas, const SpriteCanvas::Distance& shape, float outline = 5,
               glm::vec4 color = {1, 1, 1, 1});

}  // namespace engine
