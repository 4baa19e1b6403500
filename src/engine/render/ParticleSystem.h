#pragma once
// ParticleSystem: emits and ages particles, headless, so the game, the tests
// and later the renderer read the same particles. Particles live in the
// system's own space (the renderer applies the object's transform).
//
// Settings, read at every step (change them at any time):
// - main: one cycle lasts duration; loop repeats cycles. Each particle starts
//   with startColor, startSize, startSpeed (outwards from the shape's centre)
//   and lives startLifetime seconds; at most maxParticles live at once.
// - shape: a sphere, or a circle in the local XZ plane (the floor); particles
//   start at a random point at most radius from the centre and at least
//   radius * (1 - radiusThickness) from it (thickness 0: on the rim only).
// - emission: rateOverTime particles per second, plus bursts of count
//   particles when the cycle reaches their time.
//
// Play starts a stopped system at the start of a cycle (with its random
// sequence reset from randomSeed, so a run repeats exactly) or resumes one
// that is playing; Stop ends emission and, with clear, removes the particles.
// isPlaying is true from Play until Stop, or until a system that does not
// loop has finished its cycle and its last particle has died. With
// playOnAwake it plays each time it is enabled; disabling it stops and clears
// it. Play and Stop act on this system only, not on systems below it.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"

namespace engine {

enum class ParticleShape { Sphere, Circle };

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 0;
};

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  glm::vec4 color;
  float size;
  float age;       // seconds since it was emitted
  float lifetime;  // seconds it lives
};

class ParticleSystem final : public Behaviour {
  ENGINE_COMPONENT(engine::ParticleSystem)

  struct MainSettings {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    glm::vec4 startColor{1, 1, 1, 1};
    int maxParticles = 1000;
    std::uint32_t randomSeed = 0;
  };
  struct ShapeSettings {
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 1;
    float radiusThickness = 1;
  };
  struct EmissionSettings {
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };

  MainSettings main;
  ShapeSettings shape;
  EmissionSettings emission;

  void Play();
  void Stop(bool clear = false);

  bool isPlaying() const { return m_playing; }
  bool isEmitting() const { return m_emitting; }
  // Seconds into the current cycle.
  float time() const { return m_time; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  const std::vector<Particle>& particles() const { return m_particles; }

  // Advances the system by seconds; Update calls it with the frame's time.
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(true); }
  void Update() override;

 private:
  // Emission over [m_time, m_time + seconds) of one cycle, seconds not past its end.
  void EmitOver(float seconds);
  void Emit(int count);
  Particle NewParticle();

  std::vector<Particle> m_particles;
  bool m_playing = false;
  bool m_emitting = false;
  float m_time = 0;
  float m_rateCarry = 0;  // the fraction of a particle the rate has accumulated
  Rng m_random{0};
};

}  // namespace engine
