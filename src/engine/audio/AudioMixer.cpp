#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioMixer::AddGroup(std::string group, std::string volumeParameter) {
  if (m_groups.contains(group)) throw std::invalid_argument("AudioMixer: the group '" + group + "' already exists");
  if (!volumeParameter.empty()) {
    if (m_parameters.contains(volumeParameter))
      throw std::invalid_argument("AudioMixer: the parameter '" + volumeParameter + "' already exists");
    m_parameters.emplace(volumeParameter, 0.0f);
  }
  m_groups.emplace(std::move(group), Group{std::move(volumeParameter)});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto it = m_parameters.find(parameter);
  if (it == m_parameters.end() || std::isnan(decibels)) return false;
  it->second = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto it = m_parameters.find(parameter);
  if (it == m_parameters.end()) return std::nullopt;
  return it->second;
}

float AudioMixer::GroupGain(std::string_view group) const {
  if (group.empty()) return 1;
  const auto it = m_groups.find(group);
  if (it == m_groups.end()) throw std::invalid_argument("AudioMixer: no group named '" + std::string(group) + "'");
  if (it->second.volumeParameter.empty()) return 1;
  return DecibelsToGain(m_parameters.find(it->second.volumeParameter)->second);
}

float AudioMixer::EffectiveGain(const AudioSource& source) const {
  if (!source.outputGroup().empty() && !HasGroup(source.outputGroup()))
    throw std::invalid_argument("AudioSource on '" + source.gameObject().name() + "': no mixer group named '" +
                                source.outputGroup() + "'");
  if (source.mute()) return 0;
  return source.volume() * GroupGain(source.outputGroup());
}

float AudioMixer::DecibelsToGain(float decibels) {
  return decibels <= kMinDecibels ? 0.0f : std::pow(10.0f, decibels / 20);
}

double AudioMixer::ClipLength(std::string_view clip) const {
  const std::optional<double> length = m_clipLength ? m_clipLength(clip) : std::nullopt;
  return length ? std::max(*length, 0.0) : kUnknownClipLength;
}

void AudioMixer::RecordPlay(const AudioSource& source) {
  m_history.push_back({source.clip(), source.gameObject().name(), source.outputGroup(), m_runtime.time()});
  if (m_history.size() > kHistorySize) m_history.pop_front();
}

}  // namespace engine
