#pragma once
// ButtonArt: the look the game's coloured button pictures share: a body in the
// button's colour, lit from the top, with a darker rim and lower lip, and
// white icons on it over a soft shadow of the body's darker colour.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gles/SpriteCanvas.h"

namespace game::sprites {

// The colour darkened (factor below 1) or lightened towards white (above 1).
glm::vec4 Shade(glm::vec4 color, float factor);

// A raised body over [min, max]: the lip shows lip pixels below the face.
void PaintButtonBody(engine::SpriteCanvas& canvas, glm::vec2 min, glm::vec2 max, float radius, float lip,
                     glm::vec4 color);
// A white icon over a shadow in the darker colour of the body it sits on.
void PaintWhiteIcon(engine::SpriteCanvas& canvas, const engine::SpriteCanvas::Distance& icon, glm::vec4 body);
// The ad mark: a white play sign on an orange tag with a white rim, size pixels square.
void PaintAdTag(engine::SpriteCanvas& canvas, glm::vec2 center, float size);

}  // namespace game::sprites
