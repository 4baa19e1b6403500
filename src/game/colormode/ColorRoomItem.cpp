/*
 * Builds one coloured item of a layout from a prefab and later lights the particle field around
 * it. The parts are found by child index, so the prefab's child order matters: child 0 carries the
 * coloured mesh, and other fixed indexes hold the field, the rim point and the optional symbol.
 * The constructor colours the item, and TurnOnField works on the same instance.
 */
#include "game/colormode/ColorRoomItem.h"

#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/colormode/ColorSymbols.h"
#include "game/utils/ColorHelper.h"
#include "game/utils/Functions.h"

namespace game {
namespace {

engine::GameObject& Child(const engine::GameObject& item, int index) {
  return item.transform().GetChild(index).gameObject();
}

}  // namespace

ColorRoomItem::ColorRoomItem(const engine::Prefab& colorItem, const ColorLayoutElement& element,
                             engine::Transform& parent)
    : _element(element), _parent(parent) {
  engine::GameObject& item = engine::Instantiate(colorItem, element.Position(), glm::quat(1, 0, 0, 0), &parent);
  item.SetName(element.Name());
  _colorItem = item;
  // The radius is the flat distance from the item's centre to its rim point, so a difference in
  // height does not count.
  _radius = Functions::DistanceXZ(Child(item, SPACING_POINT_HIERACHY).transform().position(), element.Position());
  SetColorMaterial();
  // Prefabs without a child at this index have no symbol and skip the step.
  if (item.transform().childCount() > SYMBOL_HIERACHY) {
    engine::GameObject& symbol = Child(item, SYMBOL_HIERACHY);
    if (auto* text = symbol.GetComponentInChildren<engine::Text>(true))
      text->SetText(std::string(ColorSymbols::Symbol(element.GetColorLayoutEnum())));
    symbol.SetActive(ColorSymbols::Enabled());
  }
}

glm::vec4 ColorRoomItem::ItemColor() const {
  auto* renderer = Child(*_colorItem, 0).GetComponent<engine::MeshRenderer>();
  // Without a renderer the result is all zeros, alpha included.
  return renderer ? renderer->material()->color() : glm::vec4(0);
}

void ColorRoomItem::SetColorMaterial() {
  if (auto* renderer = Child(*_colorItem, 0).GetComponent<engine::MeshRenderer>())
    renderer->material()->SetColor(ColorHelper::GetColorBy(static_cast<int>(_element.GetColorLayoutEnum())));
}

void ColorRoomItem::TurnOnField(glm::vec4 color) {
  Child(*_colorItem, FIELD_PARTICLE_HIERACHY).SetActive(true);
  SetFieldRadius();
  SetFieldColor(color);
}

void ColorRoomItem::SetFieldRadius() {
  auto* particles = Child(*_colorItem, FIELD_PARTICLE_HIERACHY).GetComponent<engine::ParticleSystem>();
  const engine::Transform& rim = Child(*_colorItem, SPACING_POINT_HIERACHY).transform();
  // The rim's local distance is scaled by hand, taking x for all axes: 1.5 at scale 2 gives a
  // radius of 3.
  if (particles) particles->shape.radius = glm::length(rim.localPosition()) * _colorItem->transform().localScale().x;
}

void ColorRoomItem::SetFieldColor(glm::vec4 color) {
  // The given alpha is ignored; the field is drawn at 0.3.
  if (auto* particles = Child(*_colorItem, FIELD_PARTICLE_HIERACHY).GetComponent<engine::ParticleSystem>())
    particles->main.startColor = glm::vec4(color.r, color.g, color.b, 0.3f);
}

}  // namespace game
