#pragma once
// ArrowAnimation: the marker arrow over the player. It is a child of the
// runner it marks; on its first frame it measures what it marks:
//   in a runner round, the runner's disguise (child 0 of its child tagged "Disguise",
//     the item model): its mesh height times the item object's y scale;
//   in a colour round, the character model (the runner's child 0): its mesh
//     height times its y scale, plus 1;
//   otherwise, or when the runner lacks those parts, nothing (height 0).
// It then rises by height + 2 and floats up to a local height of height + 3
// and back every 0.75 s, spinning about the world vertical once every 5 s.
// A model's mesh height is the height of the box around the meshes it is
// drawn with (its own and its children's), in its own space.
#include "engine/core/Behaviour.h"

namespace game {

class ArrowAnimation final : public engine::Behaviour {
  ENGINE_COMPONENT(game::ArrowAnimation)

  static constexpr float FLOAT_DURATION = 0.75f;
  static constexpr float SPIN_DURATION = 5;

  float _height = 0;  // of what it marks, measured on its first frame

 protected:
  void Start() override;

 private:
  float MarkedHeight() const;
};

}  // namespace game
