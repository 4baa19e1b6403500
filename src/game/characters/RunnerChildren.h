#pragma once
// The parts of a runner's object, by what they are: the character model (its
// first child), the floating name label "NameLabel", the arrow "Arrow" (named
// so by the runner models) and the disguise, the item object the round put
// under it (tagged "Disguise"). A missing part is an authoring fault
// (std::logic_error naming the runner and the part).
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/ModelPrefab.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject& RunnerModel(const engine::GameObject& runner);
engine::GameObject& RunnerNameLabel(const engine::GameObject& runner);
engine::GameObject& RunnerArrow(const engine::GameObject& runner);
engine::GameObject& RunnerDisguise(const engine::GameObject& runner);

// Puts the first child of skinModel in as the character's model (child 0),
// where the character stands. A model it had leaves the hierarchy at once
// (its destruction waits for the frame's end). A skin model without a child
// is an authoring fault: std::logic_error, "<who> '<model>' has no child".
engine::GameObject& SetCharacterModel(engine::GameObject& character, const engine::ModelPrefab& skinModel,
                                      std::string_view who);

// Makes itemObject the runner's disguise, where the runner stands, as the
// child after the character model. A disguise
// the runner had gives way: the new one takes its pose and its shown or
// hidden state, and the old one is destroyed.
void SetRunnerDisguise(engine::GameObject& runner, engine::GameObject& itemObject);

// Colours the outline on child 0 of an item's object (where the room
// controller puts it) and refreshes it; an item without one is left alone.
void SetItemOutlineColor(const engine::GameObject& itemObject, glm::vec4 color);

}  // namespace game
