// Audio sources: play, stop by themselves after their clip, mute; the mixer's decibel parameters.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/CaseName.h"

namespace {

using engine::AudioMixer;
using engine::AudioSource;

// Plays sources on a Runtime driven frame by frame and checks when they stop, what gain the mixer
// gives them and which plays it records. SetUpMixer works on the current Runtime's mixer, so a
// test creates its Runtime first, and RunFor then advances that same Runtime. The gain checks need
// no frames, because they read the mixer directly.
constexpr double kFrame = 0.05;

// A mixer with the game's two groups and a clip table: "Jump" lasts 0.5 s,
// "Theme" 10 s, anything else is unknown.
AudioMixer& SetUpMixer() {
  auto& mixer = engine::Runtime::Current().Subsystem<AudioMixer>();
  mixer.AddGroup("Music", "MusicSettings");
  mixer.AddGroup("FX", "FXSettings");
  mixer.SetClipLengthLookup([](std::string_view clip) -> std::optional<double> {
    if (clip == "Jump") return 0.5;
    if (clip == "Theme") return 10;
    return std::nullopt;
  });
  return mixer;
}

void RunFor(double seconds) {
  // The small margin absorbs rounding in the sum of t: after eight steps of 0.05 the sum may sit
  // just below 0.4, and without the margin a ninth frame would run. A span that is no multiple of
  // kFrame is rounded up to a whole frame.
  for (double t = 0; t < seconds - 1e-9; t += kFrame) engine::Runtime::Current().RunFrame(kFrame);
}

struct PlayCase {
  const char* name;
  std::string clip;
  bool loop;
  // Pitch divides the playing time: at 2 the 0.5 s clip ends after 0.25 s, between the checkpoints
  // at 0.2 and 0.3.
  float pitch;
  // Seconds after Play and whether it is still playing then.
  std::vector<std::pair<double, bool>> checkpoints;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class SourcePlayback : public testing::TestWithParam<PlayCase> {};

TEST_P(SourcePlayback, PlaysForItsClipLength) {
  const PlayCase& c = GetParam();
  engine::Runtime runtime;
  SetUpMixer();
  auto& source = engine::GameObject::Create("Sound").AddComponent<AudioSource>(c.clip, "FX");
  source.SetLoop(c.loop);
  source.SetPitch(c.pitch);
  source.Play();
  double elapsed = 0;
  for (auto [at, playing] : c.checkpoints) {
    // Checkpoints count from Play and must ascend, since only the difference is run: 0.4 and 0.6
    // run 0.4 s and then 0.2 s.
    RunFor(at - elapsed);
    elapsed = at;
    EXPECT_EQ(source.isPlaying(), playing) << "at " << at << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourcePlayback,
    testing::Values(PlayCase{"OneShotStopsAfterItsLength", "Jump", false, 1, {{0.4, true}, {0.6, false}}},
                    PlayCase{"LoopKeepsPlaying", "Jump", true, 1, {{0.6, true}, {5, true}}},
                    PlayCase{"DoublePitchPlaysTwiceAsFast", "Jump", false, 2, {{0.2, true}, {0.3, false}}},
                    PlayCase{"UnknownClipLastsOneSecond", "Mystery", false, 1, {{0.9, true}, {1.1, false}}}),
    test::CaseName());

TEST(AudioSource, StopsRestartsAndGoesSilentWhenMutedOrDeactivated) {
  engine::Runtime runtime;
  AudioMixer& mixer = SetUpMixer();
  auto& music = engine::GameObject::Create("LobbyHomeBGM");
  // Inactive while the source is added and set up, so that play-on-awake first acts at the
  // SetActive(true) below.
  music.SetActive(false);
  auto& source = music.AddComponent<AudioSource>("Theme", "Music");
  source.SetLoop(true);
  source.SetPlayOnAwake(true);

  music.SetActive(true);  // plays on enable
  EXPECT_TRUE(source.isPlaying());
  RunFor(1);
  source.SetMute(true);  // muted, it goes on in silence
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(mixer.EffectiveGain(source), 0);
  EXPECT_NEAR(source.time(), 1, 1e-6);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_EQ(source.time(), 0);
  music.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Play-on-awake acts at this second enable too, not just at the first.
  music.SetActive(true);
  EXPECT_TRUE(source.isPlaying());

  std::vector<std::string> played;
  // The three plays are the first enable, the explicit Play and the second enable; muting and
  // stopping add no record.
  for (const auto& record : mixer.playHistory()) played.push_back(record.object + ":" + record.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"LobbyHomeBGM:Theme", "LobbyHomeBGM:Theme", "LobbyHomeBGM:Theme"}));
}

struct GainCase {
  float volume;
  bool mute;
  std::string group;
  float decibels;  // written to the group's parameter
  // Volume times 10^(dB/20): 0.8 at -6.0206 dB is 0.8 * 0.5 = 0.4, and 0.5 at the +20 dB limit is
  // 0.5 * 10 = 5.
  float expectedGain;
};

TEST(AudioMixer, GainIsVolumeTimesTheGroupsDecibels) {
  const std::vector<GainCase> cases{
      {0.8f, false, "", 0, 0.8f},  // no group: the volume alone
      {0.8f, false, "Music", -6.0206f, 0.4f},
      {1, false, "FX", -80, 0},    // the floor is silence
      {0.5f, false, "FX", 30, 5},  // clamped to +20 dB
      {0.8f, true, "Music", 0, 0},
  };
  for (const GainCase& c : cases) {
    engine::Runtime runtime;
    AudioMixer& mixer = SetUpMixer();
    auto& source = engine::GameObject::Create("Sound").AddComponent<AudioSource>("Jump", c.group);
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    if (!c.group.empty()) {
      // The parameter names follow the second argument of AddGroup in SetUpMixer.
      ASSERT_TRUE(mixer.SetFloat(c.group + "Settings", c.decibels));
    }
    EXPECT_NEAR(mixer.EffectiveGain(source), c.expectedGain, 1e-4) << c.group << " at " << c.decibels << " dB";
  }

  engine::Runtime runtime;
  AudioMixer& mixer = SetUpMixer();
  EXPECT_TRUE(mixer.SetFloat("MusicSettings", -100));
  EXPECT_EQ(mixer.GetFloat("MusicSettings"), -80);
  EXPECT_FALSE(mixer.SetFloat("VoiceSettings", 0));
  EXPECT_EQ(mixer.GetFloat("VoiceSettings"), std::nullopt);
  auto& stray = engine::GameObject::Create("Stray").AddComponent<AudioSource>("Jump", "Voice");
  // An unregistered group is accepted when the source is created; the fault shows only when its
  // gain is asked for.
  EXPECT_THROW(mixer.EffectiveGain(stray), std::invalid_argument);
}

}  // namespace
