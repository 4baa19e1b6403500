/*
 * Finds the parts of a runner's object by child position, name or tag, and swaps two of them, the
 * character model and the disguise. Lookups search afresh on each call and keep nothing, so a
 * caller that holds on to a result must look again after a swap. A swap detaches the old object as
 * well as destroying it, since a lookup later in the same frame would otherwise still meet it.
 */
#include "game/characters/RunnerChildren.h"

#include <stdexcept>
#include <string>

#include "engine/render/Outline.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

[[noreturn]] void ThrowMissing(const engine::GameObject& runner, std::string_view part) {
  throw std::logic_error("runner '" + runner.name() + "' has no " + std::string(part));
}

// Looks at direct children only and returns the first one tagged. The null result is left to the
// caller: RunnerDisguise throws on it, SetRunnerDisguise takes it as a runner getting its first
// disguise.
engine::GameObject* FindDisguise(const engine::GameObject& runner) {
  for (engine::Transform* child : runner.transform().children())
    if (child->gameObject().CompareTag(Constants::DISGUISE_TAG)) return &child->gameObject();
  return nullptr;
}

engine::GameObject& NamedChild(const engine::GameObject& runner, std::string_view name) {
  engine::Transform* child = runner.transform().Find(name);
  if (!child) ThrowMissing(runner, "child \"" + std::string(name) + "\"");
  return child->gameObject();
}

}  // namespace

engine::GameObject& RunnerModel(const engine::GameObject& runner) {
  if (runner.transform().childCount() <= Constants::MODEL_CHARACTER_INDEX) ThrowMissing(runner, "character model");
  return runner.transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject();
}

engine::GameObject& SetCharacterModel(engine::GameObject& character, const engine::ModelPrefab& skinModel,
                                      std::string_view who) {
  // Checked before the character is touched, so a bad skin model leaves the old one in place.
  if (skinModel.root().children.empty())
    throw std::logic_error(std::string(who) + " '" + skinModel.name() + "' has no child (the model)");
  // Makes the first child the root of the prefab, so the instance is the model itself and not a
  // holder around it.
  const engine::ModelPrefab model(skinModel.name(), skinModel.root().children.front());
  engine::Transform& transform = character.transform();
  if (transform.childCount() > Constants::MODEL_CHARACTER_INDEX) {
    engine::GameObject& old = transform.GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject();
    old.SetActive(false);
    old.transform().SetParent(nullptr);
    engine::Destroy(old);
  }
  engine::GameObject& instance = engine::Instantiate(model, transform.position(), transform.rotation(), &transform);
  // RunnerModel finds the model by index, so it has to stand before the label, the arrow and the
  // disguise.
  instance.transform().SetAsFirstSibling();
  return instance;
}

engine::GameObject& RunnerNameLabel(const engine::GameObject& runner) {
  return NamedChild(runner, Constants::NAME_LABEL_CHILD);
}

engine::GameObject& RunnerArrow(const engine::GameObject& runner) { return NamedChild(runner, Constants::ARROW_CHILD); }

engine::GameObject& RunnerDisguise(const engine::GameObject& runner) {
  engine::GameObject* disguise = FindDisguise(runner);
  if (!disguise) ThrowMissing(runner, "disguise");
  return *disguise;
}

void SetRunnerDisguise(engine::GameObject& runner, engine::GameObject& itemObject) {
  // Looked up before the new item gets the tag and its place near the front; a later search would
  // return the new item instead.
  engine::GameObject* old = FindDisguise(runner);
  engine::Transform& item = itemObject.transform();
  item.SetParent(&runner.transform());
  item.SetLocalPosition(glm::vec3(0));
  // Right after the character model, the place the runner's layout keeps for it.
  item.SetSiblingIndex(Constants::MODEL_CHARACTER_INDEX + 1);
  itemObject.SetTag(std::string(Constants::DISGUISE_TAG));
  // A first disguise keeps its own rotation and active state. Setting the same object again must
  // also end here, or it would be detached and destroyed as its own predecessor.
  if (!old || old == &itemObject) return;
  item.SetLocalRotation(old->transform().localRotation());
  itemObject.SetActive(old->activeSelf());
  // Out of the runner at once: the destruction itself waits for the frame's end.
  old->SetActive(false);
  old->transform().SetParent(nullptr);
  engine::Destroy(*old);
}

void SetItemOutlineColor(const engine::GameObject& itemObject, glm::vec4 color) {
  if (itemObject.transform().childCount() == 0) return;
  auto* outline = itemObject.transform().GetChild(0).gameObject().GetComponent<engine::Outline>();
  if (!outline) return;
  outline->SetColor(color);
  outline->Refresh();
}

}  // namespace game
