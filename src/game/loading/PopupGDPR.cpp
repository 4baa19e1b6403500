/*
 * Both buttons lead to Answer, which stores the choice before Init, so the ad services start with
 * it already saved.
 */
#include "game/loading/PopupGDPR.h"

#include "engine/core/Prefs.h"
#include "game/loading/LoadingManager.h"

namespace game {

void PopupGDPR::SetUp() {
  btnAgree->onClick += [this] { OnClickAgree(); };
  btnNoAgree->onClick += [this] { OnClikNoAgree(); };
}

void PopupGDPR::Answer(int consent) {
  engine::Prefs::SetInt(CONSENT_KEY, consent);
  gameObject().SetActive(false);
  LoadingManager::Instance().Init();
}

}  // namespace game
