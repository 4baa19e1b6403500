#pragma once
// ColorRoomItem: one placed colour item, a copy of a colour item template at
// a layout element's spot. Child 0 of the template is the coloured disc (it
// gets a material of its own, so that items made from one template keep
// their own colours), child 1 a point on its rim (the field's reach), child 2
// the field's glow, switched on for the player's colour, child 3 the
// colour's symbol (see ColorSymbols).
#include "engine/assets/ModelLibrary.h"
#include "engine/core/GameObject.h"
#include "game/colorlayouts/ColorLayout.h"

namespace game {

class ColorRoomItem {
 public:
  static constexpr int SPACING_POINT_HIERACHY = 1;
  static constexpr int FIELD_PARTICLE_HIERACHY = 2;
  static constexpr int SYMBOL_HIERACHY = 3;  // the colour-blind symbol over the field

  ColorRoomItem(const engine::Prefab& colorItem, const ColorLayoutElement& element, engine::Transform& parent);

  const ColorLayoutElement& Element() const { return _element; }
  // Horizontal distance from the rim point to the spot.
  float Radius() const { return _radius; }
  glm::vec4 ItemColor() const;
  engine::GameObject& gameObject() const { return *_colorItem; }

  void SetColorMaterial();
  // Shows the field's glow in the given colour (alpha 0.3), as wide as the field.
  void TurnOnField(glm::vec4 color);
  void SetFieldRadius();
  void SetFieldColor(glm::vec4 color);

 private:
  engine::Ref<engine::GameObject> _colorItem;
  ColorLayoutElement _element;
  engine::Ref<engine::Transform> _parent;
  float _radius = 0;
};

}  // namespace game
