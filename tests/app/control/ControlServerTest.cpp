// Command parsing and answers of the control protocol, on the real game.
#include <gtest/gtest.h>

#include "app/control/ControlServer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/HeadlessOptions.h"
#include "support/LoggedErrors.h"
#include "support/TempStore.h"

namespace {

// Sends command lines to a real headless game inside the test process and checks the JSON answers
// against the game's own state. Each Run call is one line and one answer; the clock moves only
// with commands that run frames, so the tests can compare exact frame numbers, counted from zero
// in a fresh game per test. Some tests first go through the consent popup to the lobby, since
// rounds and the lobby tune start from there. Two reach past the server into the engine, to plant
// a faulty component or to read the mixer.
struct Control : testing::Test {
  test::TempStore store;  // the app opens its own store in the same folder
  app::Options options = test::HeadlessOptions(store.dir() / "data");
  app::GameApp game{options};
  app::ControlServer server{game};

  app::ControlServer::Json Run(const std::string& line) { return server.HandleLine(line); }
};

TEST_F(Control, MalformedLinesAreRefusedWithAReason) {
  // Only a fragment of each reason is compared, so limits and lists that follow it in the full
  // message may change without breaking a case.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"cmd\":", "the line is not JSON"},
      {"[1, 2]", "a command is a JSON object"},
      {"{\"command\":\"state\"}", "missing field \"cmd\""},
      {"{\"cmd\":7}", "field \"cmd\" must be a string"},
      {"{\"cmd\":\"fly\"}", "unknown command \"fly\""},
      {"{\"cmd\":\"advance\",\"seconds\":-1}", "\"seconds\" must be between 0 and"},
      {"{\"cmd\":\"wait\",\"for\":{\"mood\":\"x\"},\"timeout\":1}", "unknown condition \"mood\""},
      {"{\"cmd\":\"pointer\",\"action\":\"hover\",\"x\":1,\"y\":2}", "\"action\" must be"},
      {"{\"cmd\":\"prefs\",\"op\":\"get\",\"key\":\"k\",\"type\":\"bool\"}", "\"type\" must be"},
  };
  for (const auto& [line, reason] : cases) {
    const auto answer = Run(line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << line;
    EXPECT_NE(answer["error"].get<std::string>().find(reason), std::string::npos) << line << " -> " << answer.dump();
  }
  EXPECT_EQ(game.frame(), 0u) << "refused commands run no frame";
}

// Whatever a line holds, it gets one answer that is itself a valid line, and
// nothing runs for a command that is refused.
TEST_F(Control, HostileLinesAreRefusedAndTheGameGoesOn) {
  // An expect wrapped twenty times round a plain state command: past the limit of 16 nested
  // expects, yet only 21 objects deep, so the general limit of 64 does not catch it first.
  std::string deepExpect = R"({"cmd":"state"})";
  for (int i = 0; i < 20; ++i)
    deepExpect = R"({"cmd":"expect","that":)" + deepExpect + R"(,"path":"ok","equals":true})";
  // Many numbers sit just past a type's edge. 1e400 overflows a double and already fails as JSON,
  // while 1e300 fits one and must be caught by the range checks. 18446744073709551615 is the
  // largest unsigned 64-bit value, and -2147483649 is one below the smallest 32-bit int. The frame
  // limit agrees with the time limit: 3600 seconds at 60 frames make 216000.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"cmd\":\"\xff\xfe\"}", "the line is not JSON"},
      {"\xc3(", "the line is not JSON"},
      {R"({"cmd":"advance","seconds":1e400})", "the line is not JSON"},
      {std::string(100000, '['), "the line nests deeper than 64"},
      {deepExpect, "expect nests at most 16 deep"},
      {R"({"cmd":"advance","seconds":1e17})", "\"seconds\" must be between 0 and 3600 seconds"},
      {R"({"cmd":"advance","seconds":1e300})", "\"seconds\" must be between 0 and 3600 seconds"},
      {R"({"cmd":"frames","count":9223372036854775807})", "\"count\" must be a whole number between 0 and 216000"},
      {R"({"cmd":"frames","count":18446744073709551615})", "\"count\" must be a whole number between 0 and 216000"},
      {R"({"cmd":"wait","for":{"scene":"Nowhere"},"timeout":1e300})", "\"timeout\" must be between 0 and 3600"},
      {R"({"cmd":"prefs","op":"set","key":"k","type":"int","value":18446744073709551615})", "an int holds"},
      {R"({"cmd":"prefs","op":"set","key":"k","type":"int","value":-2147483649})", "an int holds"},
      {R"({"cmd":"prefs","op":"set","key":"k","type":"float","value":1e300})", "a float holds"},
  };
  for (const auto& [line, reason] : cases) {
    const auto answer = Run(line);
    std::string dumped;
    // dump() throws on a string that is not valid UTF-8, so an error message quoting the bytes of
    // the first two cases would fail here.
    EXPECT_NO_THROW(dumped = answer.dump()) << "the answer holds no raw bytes of the line";
    EXPECT_FALSE(answer["ok"].get<bool>()) << line.substr(0, 80);
    const bool told = answer["error"].get<std::string>().find(reason) != std::string::npos ||
                      dumped.find(reason) != std::string::npos;  // a nested answer's error
    EXPECT_TRUE(told) << line.substr(0, 80) << " -> " << dumped;
  }
  EXPECT_FALSE(engine::Prefs::HasKey("k"));
  EXPECT_EQ(game.frame(), 0u);
  EXPECT_EQ(Run(R"({"cmd":"frames","count":2})")["frame"], 2) << "the game goes on";
}

TEST_F(Control, ARoundInAnUnknownSceneIsRefused) {
  for (const char* line :
       {R"({"cmd":"ads","fill":false})", R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
        R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
        R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})"})
    ASSERT_TRUE(Run(line)["ok"].get<bool>()) << line;
  const auto answer = Run(R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Nowhere"})");
  EXPECT_FALSE(answer["ok"].get<bool>());
  EXPECT_EQ(answer["error"], "no round is played in a scene named \"Nowhere\"");
  // Ten frames give a scene change that was started in spite of the refusal time to show in the
  // state.
  Run(R"({"cmd":"frames","count":10})");
  EXPECT_EQ(Run(R"({"cmd":"state"})")["game"]["current"], "LobbyHome");
}

// Stands for a fault found during play: a content value the round cannot use, met once.
class FaultyProp : public engine::Behaviour {
  ENGINE_COMPONENT(test::FaultyProp)
 protected:
  void Update() override {
    // exchange sets the flag before the throw and returns its old value: the first Update gets
    // false and throws, later ones get true and return. Without it the fault would come back on
    // each Update.
    if (std::exchange(m_met, true)) return;
    throw std::runtime_error("the prop's animator has no state \"Wobble\"");
  }

 private:
  bool m_met = false;
};

TEST_F(Control, AFaultDuringARoundEndsItBackToTheLobby) {
  test::ExpectLoggedError("the prop's animator has no state \"Wobble\"");
  test::ExpectLoggedError("the round stopped on a fault");
  for (const char* line :
       {R"({"cmd":"ads","fill":false})", R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
        R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
        R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})",
        R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})",
        R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":9})"})
    ASSERT_TRUE(Run(line)["ok"].get<bool>()) << line;
  engine::GameObject::Create("FaultyProp").AddComponent<FaultyProp>();
  // The exception comes back as the answer of the command that ran the frame; it does not escape
  // HandleLine, and the waits that follow show that the game still runs.
  const auto faulty = Run(R"({"cmd":"frames","count":1})");
  EXPECT_FALSE(faulty["ok"].get<bool>());
  EXPECT_NE(faulty["error"].get<std::string>().find("Wobble"), std::string::npos) << faulty.dump();
  EXPECT_TRUE(Run(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":5})")["ok"].get<bool>());
  EXPECT_TRUE(Run(R"({"cmd":"wait","for":{"scene":"LobbyScene"},"timeout":2})")["ok"].get<bool>());
  EXPECT_EQ(engine::Log::Lines("the round stopped on a fault").size(), 1u);
}

TEST_F(Control, ClockAdvancesByWholeFramesAndWaitChecksFirst) {
  // At 60 frames a second, half a second is 30 frames, and zero seconds runs none.
  EXPECT_EQ(Run(R"({"cmd":"advance","seconds":0.5})")["frame"], 30);
  EXPECT_EQ(Run(R"({"cmd":"advance","seconds":0})")["frame"], 30);
  EXPECT_EQ(Run(R"({"cmd":"frames","count":3})")["frame"], 33);
  EXPECT_EQ(Run(R"({"cmd":"wait","for":{"scene":"LoadingScene"},"timeout":5})")["frame"], 33)
      << "already holds: no frame";
  // 0.1 seconds allow six frames, 33 to 39, before the wait gives up and reports the scene it
  // found instead.
  const auto timedOut = Run(R"({"cmd":"wait","for":{"scene":"Nowhere"},"timeout":0.1})");
  EXPECT_FALSE(timedOut["ok"].get<bool>());
  EXPECT_EQ(timedOut["observed"], "LoadingScene");
  EXPECT_EQ(game.frame(), 39u);
}

TEST_F(Control, ExpectReadsDottedPathsWithListIndices) {
  EXPECT_TRUE(
      Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"ads.loaded.banner","equals":false})")["ok"].get<bool>());
  // The inner command really runs: 0.1 seconds advance the game by six frames, which is why the
  // next expect finds frame 7 after one more.
  EXPECT_TRUE(
      Run(R"({"cmd":"expect","that":{"cmd":"advance","seconds":0.1},"path":"time","equals":0.1})")["ok"].get<bool>())
      << "numbers compare within 1e-6";
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"frames","count":1},"path":"frame","equals":7})")["ok"].get<bool>());
  const auto wrong = Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"scene","equals":"LobbyScene"})");
  EXPECT_FALSE(wrong["ok"].get<bool>());
  EXPECT_EQ(wrong["found"], "LoadingScene");
  // Coin is a number, so the path has one step too many and finds nothing to compare.
  EXPECT_FALSE(Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"wallet.Coin.0","equals":1})")["ok"].get<bool>());
  Run(R"({"cmd":"frames","count":1})");  // the popup shows on the first frame
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"buttons"},"path":"buttons.1.text","equals":"No, thanks"})")["ok"]
                  .get<bool>());
}

// Headless, the mix is made all the same: the lobby tune is heard in the
// silent device, and a slider's value is the gainDb the audio command reports.
TEST_F(Control, AudioReportsWhatTheHeadlessMixHolds) {
  for (const char* line :
       {R"({"cmd":"ads","fill":false})", R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
        R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
        R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})"})
    ASSERT_TRUE(Run(line)["ok"].get<bool>()) << line;
  auto& mixer = game.runtime().Subsystem<engine::AudioMixer>();
  const auto* device = dynamic_cast<const engine::SilentAudioDevice*>(mixer.device());
  ASSERT_NE(device, nullptr);
  // Asks again on each call, so a check reads the mix of that moment, and also insists that the
  // lobby tune is the one sound playing.
  const auto tune = [&] {
    const auto answer = Run(R"({"cmd":"audio"})");
    EXPECT_EQ(answer["playing"].size(), 1u) << answer.dump();
    EXPECT_EQ(answer["playing"][0]["name"], "LobbyHomeBGM");
    return answer["playing"][0];
  };

  EXPECT_EQ(tune()["gainDb"], 0);
  EXPECT_GT(device->RecentRms(0.5), 0.01f);
  // Slider values come back unchanged in decibels, above zero too; at -80 the tune is silent and
  // its gain is reported as JSON null, built here from nullptr.
  const std::pair<float, app::ControlServer::Json> sliders[] = {{-12.5f, -12.5f}, {20, 20}, {-80, nullptr}};
  for (const auto& [decibels, reported] : sliders) {
    ASSERT_TRUE(mixer.SetFloat("MusicSettings", decibels));
    // The RecentRms checks below look back one frame, 1/60 of a second; running two keeps sound
    // mixed at the previous gain out of that window.
    Run(R"({"cmd":"frames","count":2})");
    const auto gain = tune()["gainDb"];
    if (reported.is_null()) {
      EXPECT_TRUE(gain.is_null()) << gain;
      EXPECT_EQ(device->RecentRms(1.0 / 60), 0) << "the slider at its floor";
    } else {
      EXPECT_NEAR(gain.get<float>(), reported.get<float>(), 1e-4) << decibels << " dB";
      EXPECT_GT(device->RecentRms(1.0 / 60), 0) << decibels << " dB";
    }
  }
}

}  // namespace
