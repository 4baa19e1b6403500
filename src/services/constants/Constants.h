#pragma once
// Names and numbers shared across the game: round scene names, tags and
// layers, animator and sound names, child indices of a character, and a few
// tuning values. Scene objects, animators and code all take them from here.
#include <string>
#include <string_view>

#include "engine/core/Layers.h"

namespace services {

struct Constants {
  // Round scenes.
  static constexpr std::string_view RUNNER_GAME_ROUND = "Game";
  static constexpr std::string_view HUNTER_GAME_ROUND = "HunterGame";
  static constexpr std::string_view COLOR_RUNNER_GAME_ROUND = "ColorRunnerGame";

  // Tags and layers.
  static constexpr std::string_view MAIN_PLAYER_TAG = "MainPlayer";
  static constexpr std::string_view RUNNER_PLAYER_LAYER = "RunnerPlayer";
  static constexpr std::string_view HUNTER_LAYER = "Hunter";
  static constexpr std::string_view RUNNER_BOT_LAYER = "Runner";
  static constexpr std::string_view ROOM_ITEM_LAYER = "RoomItem";
  static constexpr std::string_view WIN_AREA_LAYER = "WinArea";  // the colour round's win area

  // Animator states and triggers.
  static constexpr std::string_view RUN_ANIMATION = "Run";
  static constexpr std::string_view JUMP_ANIMATION = "Jump";
  static constexpr std::string_view PLAYER_ANIM_IDLE = "Idle";
  static constexpr std::string_view WIN_ANIMATION = "Win";
  static constexpr std::string_view HUNTER_SNAP_ANIMATION = "Snap";
  static constexpr std::string_view RUNNER_ARREST_ANIMATION = "Arrest";
  static constexpr std::string_view EAT_ANIMATION_TRIGGER = "Eat";
  static constexpr std::string_view THROW_ANIMATION_TRIGGER = "Throw";

  // Sounds, played by name through the audio manager.
  static constexpr std::string_view BUY_SOUND = "Buying";
  static constexpr std::string_view SELECT_SOUND = "Select";
  static constexpr std::string_view ROUND_WIN_SOUND = "RoundWin";
  static constexpr std::string_view ROUND_LOSE_SOUND = "RoundLose";
  static constexpr std::string_view COIN_COLLECT_SOUND = "CoinCollect";
  static constexpr std::string_view RUNNER_WIN_SOUND = "RunnerWin";
  static constexpr std::string_view HUNTER_WIN_SOUND = "HunterWin";
  static constexpr std::string_view FOOTSTEP_SOUND = "Footstep";
  static constexpr std::string_view TRANSFORM_SOUND = "Transform";
  static constexpr std::string_view GET_CAUGHT_SOUND = "GetCaught";
  static constexpr std::string_view JUMP_SOUND = "Jump";
  static constexpr std::string_view BITE_SOUND = "Bite";
  static constexpr std::string_view SCAN_SOUND = "Scan";
  static constexpr std::string_view THROWING_SOUND = "Throwing";
  static constexpr std::string_view HUNTER_HAMMER_ATTACK = "HunterHammerAttack";
  static constexpr std::string_view DOOR_SOUND = "DoorFX";
  // Every sound name above, in the order the audio manager creates its sources.
  static constexpr std::string_view SOUND_NAMES[] = {
      BUY_SOUND,        SELECT_SOUND,   ROUND_WIN_SOUND,      ROUND_LOSE_SOUND, COIN_COLLECT_SOUND, RUNNER_WIN_SOUND,
      HUNTER_WIN_SOUND, FOOTSTEP_SOUND, TRANSFORM_SOUND,      GET_CAUGHT_SOUND, JUMP_SOUND,         BITE_SOUND,
      SCAN_SOUND,       THROWING_SOUND, HUNTER_HAMMER_ATTACK, DOOR_SOUND};

  static constexpr std::string_view FREE_PRICE_TEXT = "FREE";

  // The character model is a character's first child.
  static constexpr int MODEL_CHARACTER_INDEX = 0;
  // A runner's other children, by what they are: the label and the arrow as the runner models
  // name them, and the disguise (the item object the round puts under it) by its tag.
  static constexpr std::string_view NAME_LABEL_CHILD = "NameLabel";
  static constexpr std::string_view ARROW_CHILD = "Arrow";
  static constexpr std::string_view DISGUISE_TAG = "Disguise";
  static constexpr int COLOR_NAME_OF_CHARACTER_INDEX = 1;  // a colour-mode runner's label is its second child

  static constexpr float ROOM_ITEM_OUTLINE_WIDTH = 4.0f;
  static constexpr int NUMBER_ROUND_OF_PATTERN = 10;
  static constexpr int TUTORIAL_PLAYER_COLOR = 0;
  static constexpr int GREEN_LIGHT_INDEX = 0;
  static constexpr int YELLOW_LIGHT_INDEX = 1;
  static constexpr int RED_LIGHT_INDEX = 2;

  static constexpr std::string_view INTER_BACKUP_SHOW_TIME_KEY = "InterBackupShowTimes";

  // The game's object layers, named at start-up before any model is built.
  static void DefineLayers() {
    engine::Layers::Define(8, std::string(RUNNER_PLAYER_LAYER));
    engine::Layers::Define(9, std::string(HUNTER_LAYER));
    engine::Layers::Define(10, std::string(RUNNER_BOT_LAYER));
    engine::Layers::Define(11, std::string(ROOM_ITEM_LAYER));
    engine::Layers::Define(12, std::string(WIN_AREA_LAYER));
  }
};

}  // namespace services
