/*
 * Reads the settings files in the order of their references, then links them into the resources
 * and checks them against the models. Files that refer to no other settings come first, then
 * rewards, rounds and routes, then colour layouts, then the rooms' links to layouts and last the
 * manifest. The maps own the assets while other assets and the resources hold plain pointers into
 * them; the JSON nodes kept beside them let later checks point at the faulty field. Load and
 * Validate share this path: without a fault list the first fault is thrown, with one the faults
 * are gathered and loading goes on.
 */
#include "game/content/GameContent.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/core/Layers.h"
#include "game/content/ColorLayoutValidator.h"
#include "game/content/GameModelComponents.h"
#include "game/content/RoomValidator.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
namespace {

// The name is the path below the settings folder without its extension, with forward slashes on
// every platform: settings/skins/runner/Classic.json becomes "skins/runner/Classic". References in
// the JSON use this form, so it must match to the letter.
std::string AssetName(const std::filesystem::path& settingsDir, const std::filesystem::path& file) {
  std::filesystem::path relative = std::filesystem::relative(file, settingsDir);
  relative.replace_extension();
  return relative.generic_string();
}

// "skins/runner/Classic" gives "Classic". A name without a slash comes back whole, because rfind's
// npos plus 1 wraps to 0.
std::string Stem(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// Every node's layer is one the game defines.
void CheckLayers(const engine::ModelNode& node) {
  if (!node.layer.empty() && engine::Layers::NameToLayer(node.layer) < 0)
    node.source["layer"].Fail("the name of a layer the game defines");
  for (const engine::ModelNode& child : node.children) CheckLayers(child);
}

// Faults show the path as if the folder were called content, wherever it really lies on the disk.
std::string DisplayName(const std::filesystem::path& contentDir, const std::filesystem::path& file) {
  return (std::filesystem::path("content") / std::filesystem::relative(file, contentDir)).generic_string();
}

// Reads [[key, "asset"], ...] into a keyed list, resolving each asset.
template <class T, class FindFn>
KeyedList<T> ReadKeyedList(const engine::ContentNode& node, FindFn find) {
  // Entries keep the order of the file, not of their keys; a caller that needs key order sorts the
  // list itself, as ReadManifest does for the rooms' play order.
  KeyedList<T> list;
  for (const auto& entry : node.Elements()) {
    if (!entry.IsArray() || entry.json().size() != 2) entry.Fail("a [key, \"asset name\"] pair");
    const auto pair = entry.Elements();
    const int key = pair[0].Int();
    for (const auto& [existing, asset] : list)
      if (existing == key) pair[0].Fail("a key not used before in this list");
    list.emplace_back(key, find(pair[1]));
  }
  return list;
}

}  // namespace

std::unique_ptr<GameContent> GameContent::Load(const std::filesystem::path& contentDir) {
  std::unique_ptr<GameContent> content(new GameContent());
  // The null list makes the first fault an exception, which passes through here; the unique_ptr
  // then frees the half-loaded content.
  content->LoadAll(contentDir, nullptr);
  return content;
}

std::vector<std::string> GameContent::Validate(const std::filesystem::path& contentDir) {
  std::vector<std::string> faults;
  GameContent content;
  content.LoadAll(contentDir, &faults);
  return faults;
}

void GameContent::LoadAll(const std::filesystem::path& contentDir, std::vector<std::string>* faults) {
  const std::filesystem::path settingsDir = contentDir / "settings";
  auto attempt = [&](auto&& check) { engine::CollectContentFault(faults, check); };
  if (!std::filesystem::is_directory(settingsDir)) {
    attempt([&] { throw engine::ContentError(settingsDir.string() + ": the content folder has no settings folder"); });
    // Reached only when faults are being gathered, as the attempt throws otherwise. Nothing below
    // could work without the folder.
    return;
  }
  // Must come before the models are loaded, because CheckLayers looks up each node's layer name
  // among the defined layers.
  Constants::DefineLayers();
  // This check keeps this and can run long after LoadAll, when a start first reads a model, so the
  // content must stay at its address. It uses m_runner as it is at that moment: reading a room's
  // model before CheckModels has measured the runners would prove the room with an unmeasured
  // runner.
  auto check = [this, validating = faults != nullptr](const engine::ModelPrefab& model) {
    CheckLayers(model.root());
    // Validation proves every room once everything is read (CheckModels); a
    // start proves a room when its model is first read, as its round begins.
    if (validating) return;
    for (const auto& [name, roomSettings] : m_rooms)
      if (roomSettings->room.RoomModel() == model.name())
        RoomValidator(*m_models, m_runner).Check(roomSettings->room, m_roomNodes.at(name)["room"], nullptr);
  };
  m_models = faults ? engine::ModelLibrary::Load(contentDir, GameModelComponents(), *faults, check)
                    : engine::ModelLibrary::Load(contentDir, GameModelComponents(), check);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(settingsDir))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes the order of loading, and so of the
  // faults, the same on every machine.
  std::sort(files.begin(), files.end());

  std::filesystem::path manifest;
  for (const auto& file : files) {
    const std::string name = AssetName(settingsDir, file);
    // Set aside because it names assets of nearly all the other kinds and can be resolved only
    // once they are loaded. The name has no folder, so it matches just the file directly in
    // settings.
    if (name == "GameResources") {
      manifest = file;
      continue;
    }
    attempt([&] { LoadAsset(contentDir, file, name); });
  }
  // These three kinds refer to skins, patterns and checkpoints, which the first pass has read, and
  // not to each other, so their order among themselves is free.
  for (const auto& [file, name] : m_deferred)
    attempt([&, &file = file, &name = name] { LoadReferringAsset(contentDir, file, name); });
  // A colour layout names a route table, so this pass must follow the one above.
  for (const auto& [file, name] : m_deferredLayouts)
    attempt([&, &file = file, &name = name] { LoadColorLayout(contentDir, file, name); });
  // Rooms were read in the first pass, before any layout existed; their layout lists can be filled
  // only now.
  attempt([&] { ResolveRoomColorLayouts(); });
  if (manifest.empty()) {
    attempt([&] {
      throw engine::ContentError("content/settings/GameResources.json: missing (it lists the game's assets)");
    });
    return;
  }
  // The whole manifest is one attempt: its first fault ends the reading and leaves the later
  // resource fields unset. The checks below therefore test the fields they need before using them.
  attempt([&] { ReadManifest(engine::ContentNode::LoadFile(manifest, DisplayName(contentDir, manifest))); });
  CheckModels(faults);
  CheckRoundTables(faults);
  CheckSounds(contentDir, faults);
}

// The sound recipes are read again when the sound starts; read here, a faulty one is found by
// validation and stops a boot before anything has started.
void GameContent::CheckSounds(const std::filesystem::path& contentDir, std::vector<std::string>* faults) {
  auto attempt = [&](auto&& check) { engine::CollectContentFault(faults, check); };
  const std::filesystem::path folder = contentDir / "sounds";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // Given an error code, a folder that cannot be opened yields an empty loop instead of an
  // exception, and the code is looked at afterwards. Subfolders are not searched, unlike those of
  // settings.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) {
    attempt([&] { throw engine::ContentError("content/sounds: cannot be read (" + error.message() + ")"); });
    return;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    attempt([&] {
      const engine::SoundRecipe recipe =
          engine::SoundRecipe::Read(engine::ContentNode::LoadFile(file, DisplayName(contentDir, file)));
      // The result is dropped; the call is made for the faults it may raise at the rate the game
      // plays with.
      engine::Synth::Frames(recipe, engine::AudioMixer::kListeningSampleRate);
    });
}

void GameContent::CheckRoundTables(std::vector<std::string>* faults) const {
  const ResourceFields& r = resources;
  if (!r.RunnerRoundSetting || !r.HunterRoundSetting || !r.ColorRunnerRoundSetting)
    return;                                                                // the manifest's fault is listed
  // With 10 runner skins, 9 are left for others than the player. The cast comes before the
  // subtraction so that an empty list gives -1 and not a huge unsigned number.
  const int botSkins = static_cast<int>(r.RunnerSkinSettings.size()) - 1;  // besides the player's
  // The second number is how many runners need a skin besides the player and the bots. With 9
  // skins left, the runner round may have 8 bots and the other two rounds 9.
  const std::pair<const GameRoundSettings*, int> tables[] = {
      {r.RunnerRoundSetting, 1}, {r.HunterRoundSetting, 0}, {r.ColorRunnerRoundSetting, 0}};
  for (const auto& [table, extra] : tables) {
    // The resources hold just a pointer to the table, so its name is found by comparing addresses;
    // the name then leads to the JSON node that the fault points at.
    const auto named = std::find_if(m_rounds.begin(), m_rounds.end(),
                                    [table = table](const auto& entry) { return entry.second.get() == table; });
    if (named == m_rounds.end()) continue;
    const engine::ContentNode rows = m_roundNodes.at(named->first)["TableListWithIndexLabels"];
    for (std::size_t i = 0; i < table->TableListWithIndexLabels.size(); ++i) {
      const int bots = table->TableListWithIndexLabels[i].pattern->AmountOfRunners;
      if (bots + extra <= botSkins) continue;
      engine::CollectContentFault(faults, [&, extra = extra] {
        rows.Elements()[i]["pattern"].Fail("a pattern of at most " + std::to_string(botSkins - extra) +
                                           " bot runners (it has " + std::to_string(bots) + "): the " +
                                           std::to_string(botSkins + 1) + " runner skins dress the bots" +
                                           (extra ? " and the hunter's caught runner" : "") + " besides the player");
      });
    }
  }
}

void GameContent::CheckModels(std::vector<std::string>* faults) {
  auto attempt = [&](auto&& check) { engine::CollectContentFault(faults, check); };
  // Skins come first because this loop also measures the runners, and the room checks further down
  // need m_runner. It covers every skin that was read, whether or not the manifest lists it.
  for (const auto& [name, skinSettings] : m_skins)
    attempt([&, &name = name, &skinSettings = skinSettings] {
      const engine::ContentNode ref = m_skinNodes.at(name)["skin"]["model"];
      const engine::ModelPrefab* model = m_models->Find(skinSettings->skin.model);
      if (!model) ref.Fail("the name of a model prefab in content/models");
      const engine::ModelNode& root = model->root();
      // The round tells the hunter and the runners apart by their layers.
      const std::string_view layer =
          skinSettings->skin.type == SkinType::Hunter ? Constants::HUNTER_LAYER : Constants::RUNNER_BOT_LAYER;
      if (root.layer != layer) ref.Fail("a model whose root is on the layer \"" + std::string(layer) + "\"");
      if (skinSettings->skin.type == SkinType::Hunter) {
        if (root.children.empty() || !root.children[0].FindNode("ItemHolder"))
          ref.Fail("a hunter model whose child 0 holds a node \"ItemHolder\"");
        // The hunter player's hands in hunter mode.
        const engine::ContentNode handRef = m_skinNodes.at(name)["skin"]["handModel"];
        const engine::ModelPrefab* hands = m_models->Find(skinSettings->skin.handModel);
        if (!hands || !hands->root().FindComponent("Animator") || !hands->root().FindNode("ItemHolder"))
          handRef.Fail("a hands model prefab with an Animator on its root and a node \"ItemHolder\"");
        // Ends the check of this skin only. Hunters do not count towards the runner's size.
        return;
      }
      const engine::ModelComponent* capsule = root.FindComponent("CapsuleCollider");
      if (!capsule || root.children.empty())
        ref.Fail("a runner model whose root has a CapsuleCollider and whose child 0 is the character");
      // Radius and height are raised separately, so the result can join two skins: one of radius
      // 0.5 and height 1.8 and one of 0.4 and 2.0 give 0.5 and 2.0. A road proved for it fits
      // every runner measured here.
      m_runner.radius = std::max(m_runner.radius, capsule->source.FloatOr("radius", 0.5f) * root.scale.x);
      m_runner.height = std::max(m_runner.height, capsule->source.FloatOr("height", 2) * root.scale.y);
    });
  // The animators the game plays by name; the models' own are checked as the models are read.
  for (const char* controller : {"BeginCountdown"})
    attempt([&] {
      if (!m_models->FindController(controller))
        throw engine::ContentError("content/animators/" + std::string(controller) +
                                   ".json: missing (the round's countdown plays it)");
    });
  if (m_runner.radius <= 0) return;  // no runner to walk the roads with; its fault is listed
  const RoomValidator validator(*m_models, m_runner);
  if (faults)  // a start proves each room as its model is first read
    for (const auto& [name, roomSettings] : m_rooms)
      attempt([&, &name = name, &roomSettings = roomSettings] {
        validator.Check(roomSettings->room, m_roomNodes.at(name)["room"], faults);
      });
  for (const std::string& item : resources.colorItems)
    attempt([&] { ColorLayoutValidator(*m_models).CheckColorItem(item); });
  // Baking every colour room is the one slow check: --validate-content (and
  // the content test) runs it, a start does not.
  if (!faults) return;
  // One validator serves all the rooms, so a model shared by several layouts is baked once.
  const ColorLayoutValidator colorValidator(*m_models);
  for (const auto& entry : m_rooms) {
    const Room& room = entry.second->room;
    const engine::ContentNode roomNode = m_roomNodes.at(entry.first)["room"];
    for (const ColorLayoutSettings* layout : room.colorLayouts)
      attempt([&] {
        // Layouts and route tables are read with their full name, folder included, so their
        // assetName is itself the key of the node maps.
        colorValidator.Check(room, roomNode, *layout, m_colorLayoutNodes.at(layout->assetName),
                             m_routeNodes.at(layout->colorLayout.roomRouteQualitySettings->assetName), faults);
      });
  }
  // Both are tested because a fault in the manifest may have left them unset. The first layout
  // listed is the tutorial's, and it is checked in the default room even if that room does not
  // list it.
  if (!resources.colorLayoutSettings.empty() && resources.DefaultRoomSettings)
    attempt([&] {
      const Room& room = resources.DefaultRoomSettings->room;
      const ColorLayoutSettings& tutorial = *resources.colorLayoutSettings.front();
      // Rooms are read with the stem alone, so the folder is put back to form the key:
      // "HomeOffice" becomes "rooms/HomeOffice".
      colorValidator.Check(room, m_roomNodes.at("rooms/" + resources.DefaultRoomSettings->assetName)["room"], tutorial,
                           m_colorLayoutNodes.at(tutorial.assetName),
                           m_routeNodes.at(tutorial.colorLayout.roomRouteQualitySettings->assetName), faults);
    });
}

void GameContent::LoadColorLayout(const std::filesystem::path& contentDir, const std::filesystem::path& file,
                                  const std::string& name) {
  const engine::ContentNode node = engine::ContentNode::LoadFile(file, DisplayName(contentDir, file));
  m_colorLayouts[name] =
      std::make_unique<ColorLayoutSettings>(ReadColorLayoutSettings(node, name, [&](const engine::ContentNode& ref) {
        // The layout keeps this plain pointer; it stays valid because m_routes holds each table
        // through a unique_ptr. A table that failed to load is not in the map, so every layout
        // naming it reports a fault too.
        RoomRouteQualitySettings* routes = Find(m_routes, ref.String());
        if (!routes) ref.Fail("the name of a route table such as \"routes/HomeOffice1\"");
        return routes;
      }));
  m_colorLayoutNodes.insert_or_assign(name, node);
}

void GameContent::ResolveRoomColorLayouts() {
  for (const auto& [name, roomSettings] : m_rooms) {
    Room& room = roomSettings->room;
    room.colorLayouts.clear();
    const auto refs = m_roomNodes.at(name)["room"].Find("colorLayoutSettings");
    // The field is optional: a room without it keeps an empty list and gets no colour checks of
    // its own.
    if (!refs) continue;
    for (const auto& ref : refs->Elements()) {
      const ColorLayoutSettings* layout = FindColorLayout(ref.String());
      if (!layout) ref.Fail("the name of a colour layout such as \"colorlayouts/HomeOffice1\"");
      room.colorLayouts.push_back(layout);
    }
  }
}

void GameContent::LoadAsset(const std::filesystem::path& contentDir, const std::filesystem::path& file,
                            const std::string& name) {
  // "skins/runner/Classic" gives "skins". A file directly in settings gives its whole name, which
  // matches no folder below and ends in the fault.
  const std::string folder = name.substr(0, name.find('/'));
  const std::string display = DisplayName(contentDir, file);
  // Deferred files are parsed here too and again in their own pass. A file that is not valid JSON
  // thus fails here, is not deferred and is reported once.
  const engine::ContentNode node = engine::ContentNode::LoadFile(file, display);
  if (folder == "skins") {
    // The right side is evaluated before the map makes its entry, so a failed read leaves no null
    // asset behind for the later loops to stumble on. The node is stored after it, under the same
    // name.
    m_skins[name] = std::make_unique<SkinSettings>(ReadSkinSettings(node, Stem(name)));
    m_skinNodes.insert_or_assign(name, node);
  } else if (folder == "rooms") {
    m_rooms[name] = std::make_unique<RoomSettings>(ReadRoomSettings(node, Stem(name)));
    m_roomNodes.insert_or_assign(name, node);
  } else if (folder == "rewards" || folder == "rounds" || folder == "routes") {
    m_deferred.emplace_back(file, name);
  } else if (folder == "colorlayouts") {
    m_deferredLayouts.emplace_back(file, name);
  } else if (folder == "checkpoints") {
    m_checkpoints[name] = std::make_unique<AllPointSettings>(ReadAllPointSettings(node, name));
  } else if (folder == "patterns") {
    m_patterns[name] = std::make_unique<Pattern>(ReadPattern(node, Stem(name)));
  } else if (folder == "skills") {
    m_skills[name] = std::make_unique<SkillLibrarySettings>(ReadSkillLibrarySettings(node, Stem(name)));
  } else if (folder == "names") {
    m_names[name] = std::make_unique<ListOfNames>(ReadListOfNames(node, Stem(name)));
  } else if (folder == "images") {
    m_images[name] = std::make_unique<ListImage>(ReadListImage(node, Stem(name)));
  } else {
    throw engine::ContentError(display + ": no kind of settings lives in the folder \"" + folder + "\"");
  }
}

void GameContent::LoadReferringAsset(const std::filesystem::path& contentDir, const std::filesystem::path& file,
                                     const std::string& name) {
  const engine::ContentNode node = engine::ContentNode::LoadFile(file, DisplayName(contentDir, file));
  if (name.starts_with("rewards/")) {
    auto settings = ReadRoomRewardsSettings(node, Stem(name), [&](const engine::ContentNode& ref) {
      SkinSettings* skin = FindSkin(ref.String());
      if (!skin) ref.Fail("the name of a skin settings asset such as \"skins/runner/Classic\"");
      return skin;
    });
    m_rewards[name] = std::make_unique<RoomRewardsSettings>(std::move(settings));
  } else if (name.starts_with("routes/")) {
    m_routes[name] = std::make_unique<RoomRouteQualitySettings>(
        ReadRoomRouteQualitySettings(node, name, [&](const engine::ContentNode& ref) {
          const AllPointSettings* points = Find(m_checkpoints, ref.String());
          if (!points) ref.Fail("the name of a checkpoints asset such as \"checkpoints/HomeOffice\"");
          return points;
        }));
    m_routeNodes.insert_or_assign(name, node);
  } else {
    // Only rewards, routes and rounds are put into m_deferred, so what is left here is a round
    // table.
    auto settings = ReadGameRoundSettings(node, Stem(name), [&](const engine::ContentNode& ref) -> const Pattern* {
      const Pattern* pattern = Find(m_patterns, ref.String());
      if (!pattern) ref.Fail("the name of a pattern asset such as \"patterns/RunnerEarly\"");
      return pattern;
    });
    m_rounds[name] = std::make_unique<GameRoundSettings>(std::move(settings));
    m_roundNodes.insert_or_assign(name, node);
  }
}

void GameContent::ReadManifest(const engine::ContentNode& m) {
  // These are the keys as the JSON spells them, "roomRewarsSettings" included; a new field must be
  // added here as well as read below.
  m.ExpectFields({"RunnerSkinSettings", "HunterSkinSettings", "DefaultRunnerSkinSettings", "DefaultHunterSkinSettings",
                  "RunnerRoundSetting", "HunterRoundSetting", "ColorRunnerRoundSetting", "skillLibrarySettings",
                  "AllRoomSettings", "DefaultRoomSettings", "ListOfNames", "roomRewarsSettings",
                  "sortedListRoomsSettings", "ListImageBuyButton", "colorLayoutSettings", "colorItems"});
  auto skin = [&](const engine::ContentNode& ref) {
    SkinSettings* found = FindSkin(ref.String());
    if (!found) ref.Fail("the name of a skin settings asset such as \"skins/runner/Classic\"");
    return found;
  };
  auto room = [&](const engine::ContentNode& ref) {
    RoomSettings* found = FindRoom(ref.String());
    if (!found) ref.Fail("the name of a room settings asset such as \"rooms/HomeOffice\"");
    return found;
  };
  // Works on any of the asset maps. It fails on an unknown name instead of returning null, so the
  // fields set through it can be used without a test once the manifest is read.
  auto lookup = [](auto& assets, const engine::ContentNode& ref, const char* example) {
    auto* found = Find(assets, ref.String());
    if (!found) ref.Fail(std::string("the name of an asset such as \"") + example + "\"");
    return found;
  };
  ResourceFields& r = resources;
  r.RunnerSkinSettings = ReadKeyedList<SkinSettings>(m["RunnerSkinSettings"], skin);
  r.HunterSkinSettings = ReadKeyedList<SkinSettings>(m["HunterSkinSettings"], skin);
  r.DefaultRunnerSkinSettings = skin(m["DefaultRunnerSkinSettings"]);
  r.DefaultHunterSkinSettings = skin(m["DefaultHunterSkinSettings"]);
  auto checkListed = [](const KeyedList<SkinSettings>& list, SkinSettings* skinSettings, const engine::ContentNode& ref,
                        SkinType type) {
    if (skinSettings->skin.type != type) ref.Fail(std::string("a ") + std::string(ToString(type)) + " skin");
    // Skins are compared by address, which works because each name leads to one object in m_skins.
    for (const auto& [key, s] : list)
      if (s == skinSettings) return;
    ref.Fail("a skin that is also listed in its skin settings");
  };
  checkListed(r.RunnerSkinSettings, r.DefaultRunnerSkinSettings, m["DefaultRunnerSkinSettings"], SkinType::Runner);
  checkListed(r.HunterSkinSettings, r.DefaultHunterSkinSettings, m["DefaultHunterSkinSettings"], SkinType::Hunter);
  // The names are resolved a second time from the JSON, since the keyed list has no node to point
  // a fault at.
  for (const auto& entry : m["RunnerSkinSettings"].Elements())
    if (skin(entry.Elements()[1])->skin.type != SkinType::Runner) entry.Elements()[1].Fail("a runner skin");
  for (const auto& entry : m["HunterSkinSettings"].Elements())
    if (skin(entry.Elements()[1])->skin.type != SkinType::Hunter) entry.Elements()[1].Fail("a hunter skin");

  r.AllRoomSettings = ReadKeyedList<RoomSettings>(m["AllRoomSettings"], room);
  if (r.AllRoomSettings.empty()) m["AllRoomSettings"].Fail("at least one room");
  r.DefaultRoomSettings = room(m["DefaultRoomSettings"]);
  r.sortedListRoomsSettings = ReadKeyedList<RoomSettings>(m["sortedListRoomsSettings"], room);
  std::sort(r.sortedListRoomsSettings.begin(), r.sortedListRoomsSettings.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Duplicate keys are already refused, so after sorting a gap shows as a key that differs from
  // its index: with 0, 1, 3 the entry at index 2 has key 3.
  for (std::size_t i = 0; i < r.sortedListRoomsSettings.size(); ++i)
    if (r.sortedListRoomsSettings[i].first != static_cast<int>(i))
      m["sortedListRoomsSettings"].Fail("keys 0, 1, 2, ... without gaps (they are the rooms' play order)");
  r.listOfNames = lookup(m_names, m["ListOfNames"], "names/BotNames");
  r.roomRewarsSettings = lookup(m_rewards, m["roomRewarsSettings"], "rewards/RoomRewards");
  r.ListImageBuyButton = lookup(m_images, m["ListImageBuyButton"], "images/ListImageBuyButton");
  r.RunnerRoundSetting = lookup(m_rounds, m["RunnerRoundSetting"], "rounds/RunnerRoundSettings");
  r.HunterRoundSetting = lookup(m_rounds, m["HunterRoundSetting"], "rounds/HunterRoundSettings");
  r.ColorRunnerRoundSetting = lookup(m_rounds, m["ColorRunnerRoundSetting"], "rounds/ColorRunnerRoundSettings");
  r.skillLibrarySettings = lookup(m_skills, m["skillLibrarySettings"], "skills/SkillLibrary");
  // The order of the file is kept, and it matters: CheckModels takes the first entry as the
  // tutorial's layout.
  for (const auto& ref : m["colorLayoutSettings"].Elements())
    r.colorLayoutSettings.push_back(lookup(m_colorLayouts, ref, "colorlayouts/Tutorial"));
  if (r.colorLayoutSettings.empty()) m["colorLayoutSettings"].Fail("at least the colour tutorial's layout");
  for (const auto& ref : m["colorItems"].Elements()) {
    if (!m_models->Find(ref.String())) ref.Fail("the name of a colour item model in content/models");
    // Colour items are kept by name, not by pointer, and are looked up in the model library again
    // when used.
    r.colorItems.push_back(ref.String());
  }
  if (r.colorItems.empty()) m["colorItems"].Fail("at least one colour item template");
}

}  // namespace game
