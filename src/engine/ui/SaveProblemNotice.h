#pragma once
// SaveProblemNotice: tells the player once, in a banner at the top of the
// screen, that progress cannot be saved and why, when the preference store's
// writes start failing (a full disk, a read-only data directory). While they
// fail it asks the store to write the unsaved values again every kRetrySeconds,
// so progress made once space comes back is kept; a later failure, after saving
// worked again, is told again. The banner takes no touches.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class SaveProblemNotice final : public Behaviour {
  ENGINE_COMPONENT(engine::SaveProblemNotice)

  static constexpr float kShownSeconds = 6;
  static constexpr float kRetrySeconds = 2;
  static constexpr int kSortOrder = 1900;  // under the log console

  // A persistent "SaveProblemNotice" canvas with its banner hidden.
  static SaveProblemNotice& Create();

  bool shown() const;

 protected:
  void Update() override;

 private:
  Ref<GameObject> m_banner;
  Ref<Text> m_text;
  bool m_told = false;  // about the problem going on
  float m_shownFor = 0;
  float m_sinceRetry = 0;
};

}  // namespace engine
