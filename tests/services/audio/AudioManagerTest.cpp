// The audio manager on the shipped sounds, heard through the headless device:
// every sound sits in its mixer group at its slider's gain, what is muted is
// silent, what plays is heard, and a name with no sound object is only a warning.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"
#include "support/Frames.h"

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using services::AudioManager;

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = engine::SilentAudioDevice::kSampleRate;
const auto kFrameSamples = static_cast<std::size_t>(std::lround(kFrame * kRate));  // what RecentRms(kFrame) reads

float Rms(const float* samples, std::size_t count, float gain = 1) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return gain * static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

class AudioManagerTest : public testing::Test {
 protected:
  // One library for every test, at the headless rate as the game has it: the tune is made once.
  static void SetUpTestSuite() {
    clips = std::make_shared<engine::ClipLibrary>(
        engine::ClipLibrary::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/sounds", kRate));
  }

  AudioManagerTest() {
    mixer.SetClips(clips);
    auto silent = std::make_unique<engine::SilentAudioDevice>();
    device = silent.get();
    mixer.SetDevice(std::move(silent));
    engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();  // the tune starts
  }

  AudioManager& audio() { return AudioManager::Instance(); }
  static AudioSource& Source(std::string_view name) {
    return *engine::GameObject::Find(std::string(name))->GetComponent<AudioSource>();
  }
  void Frames(int count) { test::Frames(count, kFrame); }
  // What the player heard during the last frame.
  float HeardRms() const { return device->RecentRms(kFrame); }

  static inline std::shared_ptr<engine::ClipLibrary> clips;
  engine::Runtime runtime;
  AudioMixer& mixer = runtime.Subsystem<AudioMixer>();
  engine::SilentAudioDevice* device = nullptr;
};

TEST_F(AudioManagerTest, EverySoundIsInItsGroupAtItsSlidersGain) {
  ASSERT_TRUE(mixer.SetFloat("MusicSettings", -6));
  ASSERT_TRUE(mixer.SetFloat("FXSettings", -15));
  EXPECT_EQ(Source("LobbyHomeBGM").outputGroup(), "Music");
  EXPECT_FLOAT_EQ(mixer.EffectiveGain(Source("LobbyHomeBGM")), AudioMixer::DecibelsToGain(-6));
  for (std::string_view name : services::Constants::SOUND_NAMES) {
    AudioSource& source = Source(name);
    EXPECT_EQ(source.outputGroup(), "FX") << name;
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(source), AudioMixer::DecibelsToGain(-15)) << name;
    EXPECT_TRUE(clips->Length(source.clip())) << name << " has a recipe";
  }

  // The tune alone is far under the limiter, so what is heard is its own
  // samples at the slider's gain: frame n of the mix is frame n of the tune.
  const engine::AudioClip& tune = *clips->Find("LobbyHomeBGM");
  for (float decibels : {0.0f, -6.0f, -20.0f}) {
    mixer.SetFloat("MusicSettings", decibels);
    Frames(2);  // the first frame ramps to the new gain
    const std::size_t played = device->framesWritten();
    const float expected =
        Rms(tune.samples.data() + played - kFrameSamples, kFrameSamples, AudioMixer::DecibelsToGain(decibels));
    EXPECT_GT(expected, 0.001f);
    EXPECT_NEAR(HeardRms(), expected, 1e-3f * expected) << decibels << " dB";
  }
}

TEST_F(AudioManagerTest, MutedIsSilentAndWhatPlaysIsHeard) {
  Frames(2);
  EXPECT_GT(HeardRms(), 0.005f) << "the lobby tune";
  audio().MuteMusic(true);
  Frames(2);  // the first frame fades out over 10 ms
  EXPECT_EQ(HeardRms(), 0) << "the music muted";

  audio().PlaySound(services::Constants::JUMP_SOUND);
  Frames(1);
  EXPECT_GT(HeardRms(), 0.01f) << "a jump";
  audio().MuteSound(true);
  Frames(2);
  EXPECT_TRUE(Source("Jump").isPlaying());
  EXPECT_EQ(HeardRms(), 0) << "the effects muted while the jump goes on";

  audio().MuteSound(false);
  audio().PlaySound(services::Constants::ROUND_WIN_SOUND);
  Frames(1);
  EXPECT_GT(HeardRms(), 0.01f) << "a round won, the music still muted";
}

TEST_F(AudioManagerTest, NameWithNoSoundObjectWarnsOncePerNameAndPlaysNothing) {
  Frames(1);
  const std::uint64_t logged = engine::Log::Count();
  const std::size_t played = mixer.playHistory().size();
  for (const char* name : {"Fanfare", "Fanfare", "footstep", "Fanfare", ""}) {
    EXPECT_NO_THROW(audio().PlaySound(name)) << name;
    EXPECT_NO_THROW(audio().StopSound(name)) << name;
  }
  Frames(1);
  const auto warnings = engine::Log::LinesSince(logged, "no sound object named");
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0].text, "no sound object named \"Fanfare\"; it is not played");
  EXPECT_EQ(warnings[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(warnings[1].text, "no sound object named \"footstep\"; it is not played") << "names are exact";
  EXPECT_EQ(mixer.playHistory().size(), played);
  EXPECT_TRUE(Source("LobbyHomeBGM").isPlaying()) << "nothing else was stopped";
  EXPECT_FALSE(Source("Footstep").isPlaying());
}

}  // namespace

namespace {

// The settings slider's position to the mixer's decibels: full at 1, clearly
// quieter but heard in the middle, silent at 0; out-of-range and broken stored
// values are clamped.
TEST(AudioVolumeCurve, SliderPositionsToDecibels) {
  const std::pair<float, float> cases[] = {{1, 0}, {0.5f, -12.04f}, {0.1f, -40}, {0, -80}, {-1, -80}, {2, 0}, {NAN, 0}};
  for (const auto& [volume, decibels] : cases)
    EXPECT_NEAR(AudioManager::VolumeToDecibels(volume), decibels, 0.01f) << volume;
}

}  // namespace
