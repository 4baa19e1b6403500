/*
 * Builds the hunter's visiting list from match values. LevelUp stores the smartness and turns it
 * into two thresholds, which the two filters read; GetItemsToHunt then combines the filtered lists
 * with random draws. LevelUp must come before the first hunt list, because both thresholds start
 * at 0.
 */
#include "game/hunter/ThinkToSeekSkillBehavior.h"

#include "engine/core/Random.h"

namespace game {

namespace {

using Runners = std::vector<engine::Ref<engine::GameObject>>;

// Moves runners drawn at random from `from` to the end of `into` until `into`
// holds `count` runners or `from` is empty.
void DrawInto(Runners& into, Runners from, std::size_t count) {
  while (into.size() < count && !from.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(from.size()));
    into.push_back(from[index]);
    // Removing the drawn runner keeps it from being drawn twice; `from` is a copy, so the caller's
    // list stays whole.
    from.erase(from.begin() + index);
  }
}

}  // namespace

void ThinkToSeekSkillBehavior::LevelUp(const ThinkToSeekSkillLevel& level) {
  _smartLevel = level.SmartLevel;
  SetUpSmartLevelConfig();
}

void ThinkToSeekSkillBehavior::SetUpSmartLevelConfig() {
  auto configure = [this](int certain, int higher) {
    _certainMatchValue = certain;
    _higherMatchValue = higher;
  };
  switch (_smartLevel) {
    case SmartLevel::Noob:
      // Values from 1 to 29 fall into neither list, so a Noob hunter does not visit those runners.
      configure(1, 30);
      break;
    case SmartLevel::Middle:
      configure(50, 50);
      break;
    case SmartLevel::Pro:
      configure(100, 100);
      break;
  }
}

Runners ThinkToSeekSkillBehavior::GetItemsToHunt(std::span<const HuntCandidate> candidates) const {
  Runners certain = GetItemsWithCertainMatchValue(candidates);
  Runners huntList;
  if (certain.size() >= NUMBER_TIME_TO_HUNT) {
    DrawInto(huntList, std::move(certain), NUMBER_TIME_TO_HUNT);
  } else {
    huntList = std::move(certain);
    // DrawInto counts the runners already present. For Middle with values 10, 60, 40, 50 and 80,
    // the list starts with 10 and 40, then gets two drawn from 60, 50 and 80.
    DrawInto(huntList, GetItemsWithHigherMatchValue(candidates), NUMBER_TIME_TO_HUNT);
  }
  return huntList;
}

Runners ThinkToSeekSkillBehavior::GetItemsWithCertainMatchValue(std::span<const HuntCandidate> candidates) const {
  Runners runners;
  for (const HuntCandidate& candidate : candidates)
    if (candidate.matchValue < _certainMatchValue) runners.push_back(candidate.runner);
  return runners;
}

Runners ThinkToSeekSkillBehavior::GetItemsWithHigherMatchValue(std::span<const HuntCandidate> candidates) const {
  Runners runners;
  for (const HuntCandidate& candidate : candidates)
    if (candidate.matchValue >= _higherMatchValue) runners.push_back(candidate.runner);
  return runners;
}

}  // namespace game
