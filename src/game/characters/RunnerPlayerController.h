#pragma once
// RunnerPlayerController: the player's runner in runner mode. It wears the
// activated runner skin, remembers the room item the player disguises as and
// the match value of the place where it hides, shows the arrow above the
// player (child 3) and its name label (child 2), and plays the win pose.
// The item transformation itself is the runner's TransformToRoomItem.
//
// The hunter reads it through IHuntedRunner: the arrow, the character form,
// the found flag.
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/ModelLibrary.h"
#include "engine/core/Behaviour.h"
#include "game/hunter/IHuntedRunner.h"
#include "game/inventory/Room.h"
#include "game/inventory/Skin.h"

namespace game {

class RunnerPlayerController final : public engine::Behaviour, public IHuntedRunner {
  ENGINE_COMPONENT(game::RunnerPlayerController)

  // models: where the skins' model prefabs come from; it outlives the player.
  explicit RunnerPlayerController(const engine::ModelLibrary& models) : m_models(&models) {}

  game::RoomItem* RoomItem = nullptr;  // the disguise
  int MatchValue = 0;                  // of the disguise in the area where the player hides
  bool IsFound = false;                // caught by the hunter

  // Wears the runner skin inventory's activated skin.
  void LoadSkinPlayer();
  // Replaces child 0 with a copy of the first child of the skin's model, at
  // the player's position and rotation. A model without children is an
  // authoring fault (std::logic_error).
  void LoadSkinPlayer(const Skin& skin);
  // Character form, then "Win" on the character's animator. Needs a
  // TransformToRoomItem.
  void PlayWinAnimation();
  void SetTransformingItem(game::RoomItem& roomItem) { RoomItem = &roomItem; }
  void SetMatchValue(int matchValue) { MatchValue = matchValue; }
  void SetActiveNameCanvas(bool isActive);

  // IHuntedRunner.
  void SetActiveArrow(bool isActive) override;
  // The name the HUD announces for the player: "Discovered".
  std::string FoundName() const override;
  void MarkFound() override { IsFound = true; }
  void TransformToModel() override;
  // The outline of its item model.
  void ChangeOutlineColor(glm::vec4 color) override;

 private:
  const engine::ModelLibrary* m_models;
};

}  // namespace game
