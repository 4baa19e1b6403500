// The mixer heard through the headless device: what plays is in the output at
// its gain and pitch (clips made at the listening rate, mixed at the headless
// one), what is silenced is not and is not even synthesised until heard, and
// the sum never clips.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::AudioMixer;
using engine::AudioSource;

constexpr double kFrame = 1.0 / 60;
constexpr float kToneAmplitude = 0.5f;
const float kToneRms = kToneAmplitude / std::numbers::sqrt2_v<float>;

// A sine of whole cycles, so that it also loops without a seam.
engine::AudioClip Sine(double seconds, float hertz) {
  engine::AudioClip clip{AudioMixer::kListeningSampleRate, {}};
  clip.samples.resize(static_cast<std::size_t>(seconds * clip.sampleRate));
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = kToneAmplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) /
                                                static_cast<float>(clip.sampleRate));
  return clip;
}

// A runtime with the game's two groups, two clips ("Tone" 0.5 s, "Hum" 1 s)
// and the silent device at its own rate, run in frames of 1/60 s.
class Headless {
 public:
  Headless() {
    mixer.AddGroup("Music", "MusicSettings");
    mixer.AddGroup("FX", "FXSettings");
    auto clips = std::make_shared<engine::ClipLibrary>();
    clips->Add("Tone", Sine(0.5, 600));
    clips->Add("Hum", Sine(1, 240));
    mixer.SetClips(clips);
    auto silent = std::make_unique<engine::SilentAudioDevice>();
    device = silent.get();
    mixer.SetDevice(std::move(silent));
  }

  AudioSource& Source(const std::string& clip, const std::string& group) {
    return engine::GameObject::Create(clip).AddComponent<AudioSource>(clip, group);
  }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.RunFrame(kFrame);
  }
  // What the player heard during the last frame.
  float LastFrameRms() const { return device->RecentRms(kFrame); }

  engine::Runtime runtime;
  AudioMixer& mixer = runtime.Subsystem<AudioMixer>();
  engine::SilentAudioDevice* device = nullptr;
};

struct Silencer {
  const char* name;
  std::function<void(AudioSource&, AudioMixer&)> apply;
};

TEST(AudioMixer, HeadlessOutputHoldsWhatPlaysAndNothingSilenced) {
  const std::vector<Silencer> silencers{
      {"muted source", [](AudioSource& source, AudioMixer&) { source.SetMute(true); }},
      {"FX slider at the floor", [](AudioSource&, AudioMixer& mixer) { mixer.SetFloat("FXSettings", -80); }},
      {"volume 0", [](AudioSource& source, AudioMixer&) { source.SetVolume(0); }},
      {"stopped", [](AudioSource& source, AudioMixer&) { source.Stop(); }},
  };
  for (const Silencer& silencer : silencers) {
    Headless game;
    AudioSource& tone = game.Source("Tone", "FX");
    tone.SetLoop(true);
    game.RunFor(1);
    EXPECT_EQ(game.mixer.sampleRate(), engine::SilentAudioDevice::kSampleRate);
    EXPECT_EQ(game.device->framesWritten(), static_cast<std::uint64_t>(engine::SilentAudioDevice::kSampleRate))
        << "the clock pulls";
    EXPECT_EQ(game.device->RecentRms(1), 0) << "nothing plays yet";

    tone.Play();
    game.RunFor(2 * kFrame);
    EXPECT_NEAR(game.LastFrameRms(), kToneRms, 0.01f) << "a clip at unity gain is heard at its own level";

    silencer.apply(tone, game.mixer);
    game.RunFor(2 * kFrame);  // the first frame fades out over 10 ms
    EXPECT_EQ(game.LastFrameRms(), 0) << silencer.name;
  }
}

struct Silence {
  const char* name;
  std::function<void(AudioSource&, AudioMixer&, bool silent)> set;
};

// What is silent is mixed without its samples: its clip is synthesised only
// once it is first heard, and it is heard from where it has got to meanwhile.
TEST(AudioMixer, SilentSourceIsSynthesisedOnlyOnceHeard) {
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-drone-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Drone.json") << R"({"peak": -12, "loop": true, "length": 1, "layers": [{"wave": "sine",
      "freq": 330, "hold": 1, "envelope": {"attack": 0.01, "sustain": 1, "release": 0.01}}]})";
  const std::vector<Silence> silences{
      {"muted", [](AudioSource& source, AudioMixer&, bool silent) { source.SetMute(silent); }},
      {"volume 0", [](AudioSource& source, AudioMixer&, bool silent) { source.SetVolume(silent ? 0 : 1); }},
      {"FX slider at the floor",
       [](AudioSource&, AudioMixer& mixer, bool silent) { mixer.SetFloat("FXSettings", silent ? -80 : 0); }},
  };
  for (const Silence& silence : silences) {
    Headless game;
    const auto clips =
        std::make_shared<engine::ClipLibrary>(engine::ClipLibrary::Load(folder, game.device->sampleRate()));
    game.mixer.SetClips(clips);
    AudioSource& drone = game.Source("Drone", "FX");
    drone.SetLoop(true);
    silence.set(drone, game.mixer, true);
    drone.Play();
    game.RunFor(0.5);
    EXPECT_TRUE(drone.isPlaying()) << silence.name;
    EXPECT_DOUBLE_EQ(game.mixer.ClipLength("Drone"), 1) << silence.name;
    EXPECT_FALSE(clips->IsSynthesised("Drone")) << silence.name << ": not made while nobody hears it";
    EXPECT_EQ(game.device->RecentRms(0.5), 0) << silence.name;

    silence.set(drone, game.mixer, false);
    game.RunFor(2 * kFrame);  // the first frame fades in over 10 ms
    ASSERT_TRUE(clips->IsSynthesised("Drone")) << silence.name;
    // The last frame heard is the clip's own frames, where the silent source had got to.
    const std::vector<float> heard = game.device->Recent(kFrame);
    const std::vector<float>& samples = clips->Find("Drone")->samples;
    const std::size_t end = game.device->framesWritten() % samples.size();
    ASSERT_GE(end, heard.size());
    float largestDifference = 0;
    for (std::size_t i = 0; i < heard.size(); ++i)
      largestDifference = std::max(largestDifference, std::abs(heard[i] - samples[end - heard.size() + i]));
    EXPECT_LT(largestDifference, 1e-6f) << silence.name;
    EXPECT_GT(game.LastFrameRms(), 0.1f) << silence.name;
  }
  std::filesystem::remove_all(folder);
}

TEST(AudioMixer, SliderChangesTheGainOfItsGroupOnly) {
  Headless game;
  AudioSource& tone = game.Source("Tone", "FX");
  AudioSource& hum = game.Source("Hum", "Music");
  tone.SetLoop(true);
  hum.SetLoop(true);

  tone.Play();
  for (float decibels : {0.0f, -6.0f, -12.0f, -3.0f}) {
    ASSERT_TRUE(game.mixer.SetFloat("FXSettings", decibels));
    game.RunFor(2 * kFrame);
    EXPECT_NEAR(game.LastFrameRms(), kToneRms * AudioMixer::DecibelsToGain(decibels), 0.005f) << decibels << " dB";
  }

  tone.Stop();
  hum.Play();
  game.mixer.SetFloat("FXSettings", -20);
  game.RunFor(2 * kFrame);
  EXPECT_NEAR(game.LastFrameRms(), kToneRms, 0.005f) << "the FX slider leaves the music alone";
  game.mixer.SetFloat("MusicSettings", -6);
  game.RunFor(2 * kFrame);
  EXPECT_NEAR(game.LastFrameRms(), kToneRms * AudioMixer::DecibelsToGain(-6), 0.005f);
}

struct PlayCase {
  const char* name;
  bool loop;
  float pitch;
  double at;  // seconds after Play
  bool heard;
};

// Cycles of a tone in the last frame, from its sign changes.
float CyclesInLastFrame(const Headless& game) {
  const std::vector<float> frame = game.device->Recent(kFrame);
  int changes = 0;
  for (std::size_t i = 1; i < frame.size(); ++i) changes += (frame[i - 1] < 0) != (frame[i] < 0);
  return static_cast<float>(changes) / 2.0f;
}

TEST(AudioMixer, LoopsGoOnAndOneShotsEndAtTheirLength) {
  const std::vector<PlayCase> cases{
      {"one-shot before its end", false, 1, 0.45, true},
      {"one-shot after its end", false, 1, 0.55, false},
      {"one-shot at double pitch, before its end", false, 2, 0.2, true},
      {"one-shot at double pitch, after its end", false, 2, 0.3, false},
      {"loop past its end", true, 1, 0.55, true},
      {"loop many rounds on", true, 1, 3.05, true},
      {"loop at 1.5 times the pitch", true, 1.5, 1.05, true},
  };
  for (const PlayCase& c : cases) {
    Headless game;
    AudioSource& tone = game.Source("Tone", "FX");
    tone.SetLoop(c.loop);
    tone.SetPitch(c.pitch);
    tone.Play();
    game.RunFor(c.at);
    EXPECT_EQ(tone.isPlaying(), c.heard) << c.name;
    if (c.heard) {
      EXPECT_GT(game.LastFrameRms(), 0.3f) << c.name;
      EXPECT_NEAR(CyclesInLastFrame(game), 10 * c.pitch, 1) << c.name << ": 600 Hz is 10 cycles a frame";
    } else {
      EXPECT_EQ(game.LastFrameRms(), 0) << c.name;
    }
  }
}

TEST(AudioMixer, LoudSumIsLimitedBelowFullScale) {
  // A tone alone for 1.5 s, in a mix that is never loud.
  std::vector<float> alone;
  {
    Headless quiet;
    AudioSource& tone = quiet.Source("Tone", "FX");
    tone.SetLoop(true);
    tone.Play();
    quiet.RunFor(1.5);
    alone = quiet.device->Recent(kFrame);
  }

  Headless game;
  game.mixer.SetFloat("FXSettings", 20);
  std::vector<AudioSource*> tones;
  for (int i = 0; i < 16; ++i) {
    AudioSource& tone = *tones.emplace_back(&game.Source("Tone", "FX"));
    tone.SetLoop(true);
    tone.Play();  // all in phase: a sum 160 times full scale
  }
  game.RunFor(0.5);
  const std::vector<float> heard = game.device->Recent(0.5);
  float peak = 0;
  for (float sample : heard) peak = std::max(peak, std::abs(sample));
  EXPECT_LT(peak, 0.9f);
  EXPECT_GT(game.device->RecentRms(0.5), 0.4f) << "still loud";
  const auto flat = std::count_if(heard.begin(), heard.end(), [&](float s) { return std::abs(s) > 0.999f * peak; });
  EXPECT_LT(flat, static_cast<long>(heard.size() / 10)) << "turned down, not clipped flat";

  // Once the sum is quiet again the limiter lets go: one tone is heard as it is alone.
  for (std::size_t i = 1; i < tones.size(); ++i) tones[i]->Stop();
  game.mixer.SetFloat("FXSettings", 0);
  game.RunFor(1);
  EXPECT_EQ(game.device->Recent(kFrame), alone);
}

}  // namespace
