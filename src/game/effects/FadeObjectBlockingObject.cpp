/*
 * Polls the line from camera to player and turns changes in what it hits into fades.
 * CheckForObjects compares this pass's hits with ObjectsBlockingView and calls StartFade for
 * newcomers and leavers. _runningFades holds at most one fade per recorded position, and each fade
 * removes its own entry when it ends.
 */
#include "game/effects/FadeObjectBlockingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

namespace game {
namespace {

bool Holds(const std::vector<engine::Ref<FadingObject>>& objects, const FadingObject& object) {
  return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o && *o == object; });
}

void SetAlpha(const FadingObject& object, float alpha) {
  for (const auto& material : object.Materials) {
    // Materials without a colour property keep their look, though their blend state is still
    // switched.
    if (!material->HasProperty("_Color")) continue;
    glm::vec4 color = material->color();
    color.a = alpha;
    material->SetColor(color);
  }
}

float FirstAlpha(const FadingObject& object) { return object.Materials.front()->color().a; }

}  // namespace

const char* FadeObjectBlockingObject::Keyword(FadeMode mode) {
  return mode == FadeMode::Fade ? "_ALPHABLEND_ON" : "_ALPHAPREMULTIPLY_ON";
}

// With 30 steps a second and speed 1, tick 15 gives 0.5, which fades alpha 1 towards 0.33 to
// 0.665. The clamp makes the last step land exactly on the target, which ends the fade loops.
float FadeObjectBlockingObject::Progress(int tick) const {
  return std::clamp(static_cast<float>(tick) * FadeSpeed / static_cast<float>(FadeFPS), 0.f, 1.f);
}

engine::Routine FadeObjectBlockingObject::CheckForObjects() {
  while (true) {
    if (Camera && Player) {
      const glm::vec3 from = Camera->position();
      const float distance = glm::distance(from, Player->position());
      // Avoids dividing by zero when camera and player coincide.
      const glm::vec3 direction = distance > 1e-5f ? (Player->position() - from) / distance : glm::vec3(0);
      const int count = engine::Physics::RaycastNonAlloc({from, direction}, Hits, distance, LayerMask);
      std::vector<engine::Ref<FadingObject>> blocking;
      for (int i = 0; i < count; ++i)
        if (auto* object = Hits[static_cast<std::size_t>(i)].collider->gameObject().GetComponent<FadingObject>())
          blocking.emplace_back(object);

      for (const engine::Ref<FadingObject>& object : blocking) {
        // Since accepted objects are added at once, an object hit through two colliders starts
        // only one fade.
        if (!object || Holds(ObjectsBlockingView, *object)) continue;
        StartFade(*object, true);
        ObjectsBlockingView.push_back(object);
      }
      // Objects added above are also in blocking, so they stay. Destroyed ones are dropped without
      // a fade.
      std::erase_if(ObjectsBlockingView, [&](const engine::Ref<FadingObject>& object) {
        if (!object) return true;
        if (Holds(blocking, *object)) return false;
        StartFade(*object, false);
        return true;
      });
      Hits.fill({});
    }
    co_await engine::WaitForSeconds(1.0 / ChecksPerSecond);
  }
}

void FadeObjectBlockingObject::StartFade(FadingObject& object, bool out) {
  // Two fades on one object would overwrite each other's alpha, so the old one goes first.
  StopFade(object.Position);
  const engine::Ref<FadingObject> ref(object);
  engine::RoutineHandle fade = StartRoutine(out ? FadeObjectOut(ref) : FadeObjectIn(ref));
  // A fade that has already finished must not leave an entry behind.
  if (fade.IsRunning()) _runningFades[object.Position] = fade;
}

void FadeObjectBlockingObject::StopFade(glm::vec3 position) {
  const auto running = _runningFades.find(position);
  if (running == _runningFades.end()) return;
  StopRoutine(running->second);
  _runningFades.erase(running);
}

engine::Routine FadeObjectBlockingObject::FadeObjectOut(engine::Ref<FadingObject> object) {
  // Copied now because the object may be destroyed during a wait, while the entry must still be
  // removed at the end.
  const glm::vec3 key = object->Position;
  for (const auto& material : object->Materials) {
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    material->SetInt("_ZWrite", 0);
    material->EnableKeyword(Keyword(FadingMode));
    material->SetRenderQueue(engine::Material::kTransparentQueue);
  }
  if (!object->Materials.empty() && object->Materials.front()->HasProperty("_Color")) {
    for (int tick = 1; object && FirstAlpha(*object) > FadedAlpha; ++tick) {
      SetAlpha(*object, std::lerp(object->InitialAlpha, FadedAlpha, Progress(tick)));
      co_await engine::WaitForSeconds(1.0 / FadeFPS);
    }
  }
  StopFade(key);
}

engine::Routine FadeObjectBlockingObject::FadeObjectIn(engine::Ref<FadingObject> object) {
  const glm::vec3 key = object->Position;
  if (!object->Materials.empty() && object->Materials.front()->HasProperty("_Color")) {
    for (int tick = 1; object && FirstAlpha(*object) < object->InitialAlpha; ++tick) {
      SetAlpha(*object, std::lerp(FadedAlpha, object->InitialAlpha, Progress(tick)));
      co_await engine::WaitForSeconds(1.0 / FadeFPS);
    }
  }
  // Opaque state returns only after the alpha has climbed back; switching earlier would make the
  // object pop to solid.
  if (object) {
    for (const auto& material : object->Materials) {
      material->DisableKeyword(Keyword(FadingMode));
      material->SetInt("_SrcBlend", 1);
      material->SetInt("_DstBlend", 0);
      material->SetInt("_ZWrite", 1);
      material->SetRenderQueue(engine::Material::kGeometryQueue);
    }
  }
  StopFade(key);
}

}  // namespace game
