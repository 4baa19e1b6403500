#pragma once
// Test helpers: small physics scenes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {

constexpr double kStep = 0.02;  // one frame of one fixed step

inline void RunSteps(int steps) {
  for (int i = 0; i < steps; ++i) engine::Runtime::Current().RunFrame(kStep);
}

inline engine::GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
  auto& object = engine::GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<engine::BoxCollider>(size);
  return object;
}

// A floor whose top face is at y = 0.
inline engine::GameObject& Floor(float thickness = 0.2f) {
  return Box("Floor", {0, -thickness / 2, 0}, {40, thickness, 40});
}

inline engine::Rigidbody& Ball(const std::string& name, glm::vec3 position, float radius) {
  auto& object = engine::GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<engine::SphereCollider>(radius);
  return object.AddComponent<engine::Rigidbody>();
}

// A runner: a capsule standing on its object's origin, kept upright.
inline engine::Rigidbody& Character(const std::string& name, glm::vec3 feet) {
  auto& object = engine::GameObject::Create(name);
  object.transform().SetPosition(feet);
  object.AddComponent<engine::CapsuleCollider>(0.3f, 1.2f, engine::CapsuleDirection::Y, glm::vec3(0, 0.6f, 0));
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  return body;
}

// Sets its body's horizontal velocity every fixed step, as the move skill does.
class Runner : public engine::Behaviour {
  ENGINE_COMPONENT(test::Runner)
  explicit Runner(glm::vec3 horizontalVelocity) : m_velocity(horizontalVelocity) {}

 protected:
  void FixedUpdate() override {
    auto* body = GetComponent<engine::Rigidbody>();
    body->SetVelocity({m_velocity.x, body->velocity().y, m_velocity.z});
  }

 private:
  glm::vec3 m_velocity;
};

}  // namespace test
