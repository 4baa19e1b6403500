#pragma once
// GameContent: every settings asset of the game, loaded once at start from
// content/settings into typed structs, plus the manifest (GameResources.json)
// that says which assets fill which field of the game resources.
//
// Assets are named by their path under settings/ without ".json"
// ("skins/runner/Classic"); the folder says what an asset is:
//   skins/**   SkinSettings            rooms/*     RoomSettings
//   rewards/*  RoomRewardsSettings     names/*     ListOfNames
//   images/*   ListImage               patterns/*  Pattern
//   rounds/*   GameRoundSettings       skills/*    SkillLibrarySettings
//   colorlayouts/* ColorLayoutSettings  routes/*    RoomRouteQualitySettings
//   checkpoints/*  AllPointSettings
// The model prefabs of content/models and the animator controllers of
// content/animators come with them (models()); a model file is read when its
// model is first asked for. Once the settings are read, the models every skin
// names must exist, and every room must be playable (see RoomValidator:
// walkable roads, reachable springs, a full match table), proven at a start
// when the room's model is first read, and, when validating, every room at
// once and every colour layout playable on its room's baked navigation mesh
// (ColorLayoutValidator).
// Any fault (bad JSON, a missing or unknown field, a wrong type, an unknown
// reference) names the file, the JSON pointer and what was expected.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ModelLibrary.h"
#include "game/colorlayouts/ColorLayout.h"
#include "game/content/ListSettings.h"
#include "game/content/RoomValidator.h"
#include "game/inventory/Room.h"
#include "game/inventory/RoomReward.h"
#include "game/inventory/Skin.h"
#include "game/roundsettings/GameRoundSettings.h"
#include "game/roundsettings/Pattern.h"
#include "game/skills/SkillLibrary.h"

namespace game {

template <class T>
using KeyedList = std::vector<std::pair<int, T*>>;  // an authored int-keyed dictionary, in file order

// The fields of the game resources, as the manifest fills them.
struct ResourceFields {
  KeyedList<SkinSettings> RunnerSkinSettings, HunterSkinSettings;
  SkinSettings* DefaultRunnerSkinSettings = nullptr;
  SkinSettings* DefaultHunterSkinSettings = nullptr;
  GameRoundSettings* RunnerRoundSetting = nullptr;
  GameRoundSettings* HunterRoundSetting = nullptr;
  GameRoundSettings* ColorRunnerRoundSetting = nullptr;
  KeyedList<RoomSettings> AllRoomSettings;
  RoomSettings* DefaultRoomSettings = nullptr;
  ListOfNames* listOfNames = nullptr;
  RoomRewardsSettings* roomRewarsSettings = nullptr;
  KeyedList<RoomSettings> sortedListRoomsSettings;  // sorted by key: the rooms' play order
  ListImage* ListImageBuyButton = nullptr;
  SkillLibrarySettings* skillLibrarySettings = nullptr;   // the game manager's
  std::vector<ColorLayoutSettings*> colorLayoutSettings;  // the first is the colour tutorial's
  std::vector<std::string> colorItems;                    // model prefabs of the colour items
};

class GameContent {
 public:
  // Loads everything under contentDir/settings. Throws engine::ContentError
  // at the first fault; the faults of a model file, and of a room, are thrown
  // by the first read of that model (models().Find or Get).
  static std::unique_ptr<GameContent> Load(const std::filesystem::path& contentDir);
  // Loads what it can and returns every fault found (empty: the content is good).
  static std::vector<std::string> Validate(const std::filesystem::path& contentDir);

  ResourceFields resources;

  SkinSettings* FindSkin(const std::string& name) const { return Find(m_skins, name); }
  RoomSettings* FindRoom(const std::string& name) const { return Find(m_rooms, name); }
  ColorLayoutSettings* FindColorLayout(const std::string& name) const { return Find(m_colorLayouts, name); }
  const engine::ModelLibrary& models() const { return *m_models; }

 private:
  GameContent() = default;
  void LoadAll(const std::filesystem::path& contentDir, std::vector<std::string>* faults);
  void LoadAsset(const std::filesystem::path& contentDir, const std::filesystem::path& file, const std::string& name);
  void LoadReferringAsset(const std::filesystem::path& contentDir, const std::filesystem::path& file,
                          const std::string& name);
  void LoadColorLayout(const std::filesystem::path& contentDir, const std::filesystem::path& file,
                       const std::string& name);
  // Points each room at the colour layouts it names.
  void ResolveRoomColorLayouts();
  void ReadManifest(const engine::ContentNode& manifest);
  // Model names of skins and rooms, the runner's body, and every room's checks.
  void CheckModels(std::vector<std::string>* faults);
  // What the round tables ask of the skins: every bot runner wears a runner
  // skin other than the player's (in a runner round, the hunter's caught
  // runner one more).
  void CheckRoundTables(std::vector<std::string>* faults) const;
  static void CheckSounds(const std::filesystem::path& contentDir, std::vector<std::string>* faults);

  template <class T>
  static T* Find(const std::map<std::string, std::unique_ptr<T>>& assets, const std::string& name) {
    const auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second.get();
  }

  std::map<std::string, std::unique_ptr<SkinSettings>> m_skins;
  std::map<std::string, std::unique_ptr<RoomSettings>> m_rooms;
  std::map<std::string, std::unique_ptr<RoomRewardsSettings>> m_rewards;
  std::map<std::string, std::unique_ptr<ListOfNames>> m_names;
  std::map<std::string, std::unique_ptr<ListImage>> m_images;
  std::map<std::string, std::unique_ptr<Pattern>> m_patterns;
  std::map<std::string, std::unique_ptr<GameRoundSettings>> m_rounds;
  std::map<std::string, std::unique_ptr<SkillLibrarySettings>> m_skills;
  std::map<std::string, std::unique_ptr<AllPointSettings>> m_checkpoints;
  std::map<std::string, std::unique_ptr<RoomRouteQualitySettings>> m_routes;
  std::map<std::string, std::unique_ptr<ColorLayoutSettings>> m_colorLayouts;
  std::map<std::string, engine::ContentNode> m_colorLayoutNodes, m_routeNodes;
  std::vector<std::pair<std::filesystem::path, std::string>> m_deferredLayouts;  // read after the routes
  std::unique_ptr<engine::ModelLibrary> m_models;
  std::map<std::string, engine::ContentNode> m_skinNodes, m_roomNodes, m_roundNodes;  // as read, for precise faults
  RunnerBody m_runner;  // the widest runner skin, that walks the rooms' roads
  // Assets that refer to others, read once everything they can name is in.
  std::vector<std::pair<std::filesystem::path, std::string>> m_deferred;
};

}  // namespace game
