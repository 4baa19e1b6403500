#pragma once
// ColorTransformBehavior: on each colour runner (the player and the bots).
// Every physics step, while it may still change colour, it checks the floor
// fields (the children of the colour layout controller, in child order): the
// runner is inside a field when its horizontal distance to the field's
// centre is below the field's radius (on the rim counts as outside). The
// first field it is inside decides: of its own colour the runner takes on the
// field's colour and is invisible to the hunter; of another colour it is
// visible. Outside every field it is visible.
//
// Camouflaged, the runner's model (child 0) is drawn in the field's colour;
// visible, in its own materials.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/colormode/ColorTransformSkill.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class ColorTransformBehavior : public sdk::AbstractSkillBehavior<ColorTransformSkillLevel> {
  ENGINE_COMPONENT(game::ColorTransformBehavior)

  static constexpr const char* ITEM_POINT_TAG = "ItemPoint";

  void LevelUp(const ColorTransformSkillLevel& level) override { _colorLayoutEnum = level.ColorLayoutEnum(); }

  bool IsVisible() const { return _isVisible; }
  bool CanColorTransform() const { return _canColorTransform; }
  game::ColorLayoutEnum ColorLayoutEnum() const { return _colorLayoutEnum; }
  void MakeVisible();
  // Visible for the rest of the round.
  void OnCantColorTransform();
  // The holder of the floor fields; the round's colour layout controller's
  // object unless one is given.
  void SetItemsHolder(engine::Transform& holder) { itemsHolderTransform = holder; }
  // One colour check, as the physics step runs it.
  void CheckColor();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Camouflage(glm::vec4 color);
  void ShowOwnMaterials();

  bool _isVisible = true;
  bool _canColorTransform = true;
  game::ColorLayoutEnum _colorLayoutEnum = game::ColorLayoutEnum::Red;
  std::shared_ptr<engine::Material> colorMat;
  // The model's renderers with their own materials, taken on the first change.
  std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::vector<std::shared_ptr<engine::Material>>>> baseMats;
  bool _camouflaged = false;
  engine::Ref<engine::Transform> itemsHolderTransform;
};

class ColorTransformSkillSlot : public sdk::SkillSlot<ColorTransformSkillLevel, ColorTransformBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return ColorTransformSkill::id(); }
};

}  // namespace game
