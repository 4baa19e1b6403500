/*
 * Finds the field under a runner and swaps its model between a single camouflage material and its
 * own materials. CheckColor decides, Camouflage and MakeVisible carry it out, and _camouflaged
 * records which set the model wears. OnCantColorTransform stops the checks made by the physics
 * step.
 */
#include "game/colormode/ColorTransformBehavior.h"

#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/utils/ColorHelper.h"
#include "game/utils/Functions.h"

namespace game {
void ColorTransformBehavior::Start() {
  colorMat = std::make_shared<engine::Material>("Standard", "ColorTransform");
  if (!itemsHolderTransform)
    if (auto* round = ColorRunnerGameRoundController::Peek())
      if (round->_colorLayoutController) itemsHolderTransform = round->_colorLayoutController->transform();
}

void ColorTransformBehavior::FixedUpdate() {
  if (_canColorTransform) CheckColor();
}

void ColorTransformBehavior::CheckColor() {
  if (!itemsHolderTransform) return;
  const glm::vec3 position = transform().position();
  const glm::vec4 own = ColorHelper::GetColorBy(static_cast<int>(_colorLayoutEnum));
  // The field the runner stands in decides; a runner camouflaged on its own
  // field stays so from step to step, without showing its own look between.
  for (engine::Transform* item : itemsHolderTransform->children()) {
    // A field needs two children: child 0 carries the coloured disc and child 1 marks the rim.
    if (item->childCount() < 2) continue;
    const float d = Functions::DistanceXZ(position, item->position());
    // The radius is measured, not stored: with the rim marker 3 units from the centre, a runner at
    // 2.9 is inside and one at 3 is outside.
    const float r = Functions::DistanceXZ(item->GetChild(1).position(), item->position());
    if (!(d < r)) continue;
    auto* disc = item->GetChild(0).gameObject().GetComponent<engine::MeshRenderer>();
    const glm::vec4 field = disc ? disc->material()->color() : glm::vec4(0);
    if (ColorHelper::SameColor(field, own)) {
      Camouflage(field);
      _isVisible = false;
      return;
    }
    break;
  }
  MakeVisible();
}

void ColorTransformBehavior::MakeVisible() {
  if (colorMat) {
    colorMat->SetColor({1, 1, 1, 0});
    colorMat->SetRenderQueue(1000);
  }
  ShowOwnMaterials();
  _isVisible = true;
}

void ColorTransformBehavior::OnCantColorTransform() {
  MakeVisible();
  _canColorTransform = false;
}

void ColorTransformBehavior::Camouflage(glm::vec4 color) {
  if (!colorMat) return;
  colorMat->SetColor(color);
  colorMat->SetRenderQueue(engine::Material::kTransparentQueue);
  // Once camouflaged, only the colour is updated. Collecting the renderers again would save
  // colorMat as their own material, and the real ones would be lost.
  if (_camouflaged || transform().childCount() == 0) return;
  baseMats.clear();
  for (engine::MeshRenderer* renderer :
       transform().GetChild(0).gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    baseMats.emplace_back(*renderer, renderer->sharedMaterials());
    renderer->SetSharedMaterial(colorMat);
  }
  _camouflaged = true;
}

void ColorTransformBehavior::ShowOwnMaterials() {
  if (!_camouflaged) return;
  for (auto& [renderer, materials] : baseMats)
    if (renderer) renderer->SetSharedMaterials(materials);
  // Emptied after the restore so that the next camouflage saves whatever materials the model wears
  // by then.
  baseMats.clear();
  _camouflaged = false;
}

}  // namespace game
