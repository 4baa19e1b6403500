/*
 * Measures the model under the arrow's parent once, then leaves the arrow's motion to two endless
 * tweens. Start takes the height from MarkedHeight, which picks the part to measure by the game
 * state and has MeshHeight box its meshes. Nothing is measured again later, so a model swapped
 * afterwards does not move the arrow.
 */
#include "game/effects/ArrowAnimation.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBasedRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "sdk/game/AbstractGameManager.h"
#include "services/constants/Constants.h"

namespace game {
namespace {

float MeshHeight(const engine::GameObject& model) {
  const glm::mat4 toModel = model.transform().worldToLocalMatrix();
  std::optional<engine::Bounds> box;
  for (const engine::MeshBasedRenderer* renderer : model.GetComponentsInChildren<engine::MeshBasedRenderer>(true)) {
    // Each box goes through world space into the model's own frame, which cancels the model's
    // scale; MarkedHeight multiplies a scale in afterwards.
    const engine::Bounds part =
        renderer->localBounds().Transformed(toModel * renderer->transform().localToWorldMatrix());
    box = box ? engine::Bounds::FromMinMax(glm::min(box->min(), part.min()), glm::max(box->max(), part.max())) : part;
  }
  return box ? box->size().y : 0;
}

const engine::Transform* Disguise(const engine::Transform& runner) {
  for (const engine::Transform* child : runner.children())
    if (child->gameObject().CompareTag(services::Constants::DISGUISE_TAG)) return child;
  return nullptr;
}

}  // namespace

float ArrowAnimation::MarkedHeight() const {
  const sdk::AbstractGameManager* manager = sdk::AbstractGameManager::Peek();
  const engine::Transform* runner = transform().parent();
  if (!manager || !runner) return 0;
  switch (manager->CurrentState.Value()) {
    case sdk::GameState::PlayingRunner: {
      const engine::Transform* item = Disguise(*runner);
      if (!item || item->childCount() < 1) return 0;
      return MeshHeight(item->GetChild(0).gameObject()) * item->localScale().y;
    }
    case sdk::GameState::PlayingColorRunner: {
      if (runner->childCount() < 1) return 0;
      const engine::Transform& model = runner->GetChild(0);
      return MeshHeight(model.gameObject()) * model.localScale().y + 1;
    }
    default:
      return 0;
  }
}

void ArrowAnimation::Start() {
  _height = MarkedHeight();
  transform().Translate({0, _height + 2, 0});
  // The tween starts from where Translate left the arrow: from local y 0 and a height of 1.8, it
  // swings between 3.8 and 4.8.
  engine::DOLocalMoveY(transform(), _height + 3, FLOAT_DURATION)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
  // A full turn ends at the starting orientation, so a shortest-way rotation would not move at
  // all; FastBeyond360 keeps the whole 360 degrees.
  engine::DORotate(transform(), transform().eulerAngles() + glm::vec3(0, 360, 0), SPIN_DURATION,
                   engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
