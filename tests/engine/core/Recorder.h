#pragma once
// Test helpers: a behaviour that records its lifecycle calls into a shared log.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace test {

using Events = std::vector<std::string>;

class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(test::Recorder)
  Recorder(Events& events, std::string name) : m_events(events), m_name(std::move(name)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { m_events.push_back(m_name + "." + what); }
  Events& m_events;
  std::string m_name;
};

}  // namespace test
