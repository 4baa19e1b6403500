#pragma once
// The lobby's screens, laid out in the 1080 x 1920 canvas:
//
// "LobbyHomeUIScene" (canvas)
//   "LobbyHomePanel"       the home screen: the shop (see game/shop/ShopUI.h:
//                          the skin carousels, the action buttons and the touch
//                          area that turns the 3D preview in the middle of the
//                          screen), "CoinCounter" (top left, "CoinText"),
//                          "RoomRewardProcess" (below it: the
//                          win-point bar "WinPointSlider" with the room's
//                          "RewardProcess" picture, "ShowRoomRewardButton"),
//                          "SettingsButton" (top right), the carousel tabs
//                          "SelectRunnerButton" and "SelectHunterButton" (with
//                          "BackgroundSelectHunterButton" behind it), the mode
//                          buttons at the bottom ("PlayRunnerModeButton" in the
//                          middle, "PlayHunterModeButton" and
//                          "PlayColorRunnerModeButton" beside it), the hidden
//                          "HandTutorial" and "BackLightTutorial"
//   "RoomRewardPanel"      hidden: the next room's "NextRoomImage" and
//                          "NextRoomName", "ChangeMapButton", "CloseButton"
//   "SettingsPanel"        hidden: "SoundButton"/"SoundSlider",
//                          "MusicButton"/"MusicSlider", "HowToPlayButton", "ExitButton"
//   "HowToPlayPanel"       the rules on a card with "GotItButton"; shown over the
//                          first lobby (until closed: "IsHowToPlaySeen") and from
//                          the settings panel
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/lobby/LobbyHomePanel.h"
#include "game/lobby/RoomRewardPanel.h"
#include "game/lobby/RoomRewardProcess.h"
#include "game/lobby/SettingsPanel.h"
#include "game/shop/PlayerPreview.h"

namespace game {

struct LobbyHomeUI {
  engine::RectTransform& root;
  LobbyHomePanel& homePanel;
  RoomRewardProcess& roomRewardProcess;
  RoomRewardPanel& roomRewardPanel;
  SettingsPanel& settingsPanel;
};

// After the game manager (the shop reads its inventories); `preview` is the
// lobby stage's preview holder.
LobbyHomeUI BuildLobbyHomeUI(const GameContent& content, PlayerPreview& preview);

}  // namespace game
