/*
 * Simulates particles on the CPU: a Simulate step ages and moves the living ones, drops the
 * expired, then emits new ones cycle by cycle. Play and Stop set the flags that Simulate reads,
 * while the cycle time, rate remainder and random sequence carry over between steps.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
  if (!m_playing) {
    m_time = 0;
    m_rateCarry = 0;
    m_random.Seed(main.randomSeed);
  }
  m_playing = true;
  m_emitting = true;
}

void ParticleSystem::Stop(bool clear) {
  m_playing = false;
  m_emitting = false;
  if (clear) m_particles.clear();
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that a NaN step is rejected too.
  if (!(seconds > 0)) return;
  // Age first, so particles emitted in this step start at age 0.
  for (Particle& p : m_particles) {
    p.age += seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  // Emit cycle by cycle, so bursts and the rate see every cycle boundary.
  float left = seconds;
  // The lower bound keeps the loop below finite: with a looping duration of 0, step would be 0 and
  // left would never shrink.
  const float duration = std::max(main.duration, 1e-3f);
  while (m_emitting && left > 0) {
    const float step = std::min(left, duration - m_time);
    EmitOver(step);
    m_time += step;
    left -= step;
    if (m_time < duration) break;
    if (main.loop) {
      m_time = 0;
    } else {
      m_time = duration;
      m_emitting = false;
    }
  }
  if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::EmitOver(float seconds) {
  const float end = m_time + seconds;
  int count = 0;
  // The half-open interval fires a burst once when its time falls on the border of two steps.
  for (const ParticleBurst& burst : emission.bursts)
    if (burst.time >= m_time && burst.time < end) count += burst.count;
  // At rate 10 and steps of 0.016 s, each step adds 0.16; the seventh reaches 1.12, emits one
  // particle and keeps 0.12.
  m_rateCarry += std::max(emission.rateOverTime, 0.0f) * seconds;
  const float whole = std::floor(m_rateCarry);
  m_rateCarry -= whole;
  Emit(count + static_cast<int>(whole));
}

void ParticleSystem::Emit(int count) {
  // Negative when maxParticles was lowered below the living count; the loop then adds nothing.
  const int room = std::max(main.maxParticles, 0) - particleCount();
  for (int i = 0; i < std::min(count, room); ++i) m_particles.push_back(NewParticle());
}

Particle ParticleSystem::NewParticle() {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  glm::vec3 direction;
  if (shape.shape == ParticleShape::Circle) {
    const float angle = m_random.Range(0.0f, kTau);
    direction = {std::cos(angle), 0, std::sin(angle)};
  } else {
    // Uniform over the sphere: a uniform height and a uniform angle around it.
    const float y = m_random.Range(-1.0f, 1.0f);
    const float angle = m_random.Range(0.0f, kTau);
    const float ring = std::sqrt(std::max(0.0f, 1 - y * y));
    direction = {ring * std::cos(angle), y, ring * std::sin(angle)};
  }
  const float thickness = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
  // Radius 2 with thickness 0.25 gives distances between 1.5 and 2.
  const float distance = shape.radius * (1 - thickness * m_random.Value());
  return {direction * distance, direction * main.startSpeed, main.startColor, main.startSize, 0, main.startLifetime};
}

}  // namespace engine
