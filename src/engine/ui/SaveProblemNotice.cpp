/*
 * Shows a banner for a limited time when saving fails, and keeps retrying the save in the
 * background. Update drives it all from the frame time: it ages the banner, checks for a problem,
 * retries at intervals and announces each spell of trouble once, with m_told as the latch.
 */
#include "engine/ui/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SaveProblemNotice& SaveProblemNotice::Create() {
  RectTransform& root = RectTransform::Create("SaveProblemNotice", nullptr, {});
  root.gameObject().AddComponent<Canvas>(kSortOrder);
  DontDestroyOnLoad(root.gameObject());
  // With y down this is a strip near the bottom, from about y 1757 to 1872 on the 1920-unit
  // canvas.
  RectTransform& banner =
      RectTransform::Create("Banner", &root.transform(), {.anchorMin = {0.05f, 0.915f}, .anchorMax = {0.95f, 0.975f}});
  auto& shade = banner.gameObject().AddComponent<Image>("", glm::vec4(0.45f, 0.08f, 0.08f, 0.9f));
  shade.SetRaycastTarget(false);
  RectTransform& line = RectTransform::Create("Text", &banner.transform(), {.sizeDelta = {-40, -20}});
  auto& text = line.gameObject().AddComponent<Text>("", 30, glm::vec4(1, 1, 1, 1));
  text.SetAlignment(TextAlignment::Center);
  text.SetRaycastTarget(false);
  banner.gameObject().SetActive(false);

  auto& notice = root.gameObject().AddComponent<SaveProblemNotice>();
  notice.m_banner = banner.gameObject();
  notice.m_text = text;
  return notice;
}

bool SaveProblemNotice::shown() const { return m_banner && m_banner->activeSelf(); }

void SaveProblemNotice::Update() {
  const float dt = Time::deltaTime();
  // This runs before the early returns, so the banner still times out after the problem has
  // cleared.
  if (shown() && (m_shownFor += dt) >= kShownSeconds) m_banner->SetActive(false);
  if (Prefs::SaveProblem().empty()) {
    m_told = false;
    return;
  }
  if ((m_sinceRetry += dt) >= kRetrySeconds) {
    // Reset before the attempt, so a failed retry also waits a full interval.
    m_sinceRetry = 0;
    if (Prefs::Retry()) {
      m_told = false;
      return;
    }
  }
  // The latch keeps a lasting problem from reopening the banner once it has timed out.
  if (m_told || !m_banner || !m_text) return;
  m_told = true;
  m_shownFor = 0;
  m_text->SetText("Progress cannot be saved: " + Prefs::SaveProblem() + ". The game keeps trying.");
  m_banner->SetActive(true);
  Log::Warning("told the player that progress cannot be saved: " + Prefs::SaveProblem());
}

}  // namespace engine
