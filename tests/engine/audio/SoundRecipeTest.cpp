// Sound recipes: the authored timing becomes notes, faults name their place,
// the synthesiser honours length, loop and peak, and every shipped sound
// renders within the loudness the game expects, at the headless rate too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavWriter.h"

namespace {

using engine::SoundRecipe;

// Follows sound recipes from JSON text to notes, rendered samples and WAV bytes. Read parses a
// text under a fixed content path, which the fault tests then look for in the messages. The
// synthesiser and library tests render recipes and judge the samples with the decibel and seam
// helpers, at the listening rate and, for the shipped sounds, at the silent device's rate as well.
constexpr int kRate = engine::AudioMixer::kListeningSampleRate;

SoundRecipe Read(const std::string& json) {
  return SoundRecipe::Read(engine::ContentNode::Parse(json, "content/sounds/Test.json"));
}

// Decibels relative to a full scale of 1, so a largest magnitude of 0.5 gives about -6. Silence or
// an empty clip gives minus infinity, which passes an upper bound but fails a lower one; that is
// why the shipped effects are checked against both.
float PeakDecibels(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(peak);
}

float RmsDecibels(const std::vector<float>& samples) {
  double sum = 0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(10 * std::log10(sum / static_cast<double>(samples.size())));
}

// How far a loop jumps where its end meets its start, against its largest step inside.
float SeamJump(const std::vector<float>& samples) {
  // A result below 1 means that the seam is no steeper than a step the clip already contains: for
  // 0, 0.2, 0.1 the largest step is 0.2 and the seam 0.1, which gives 0.5. The clip must not be
  // empty, and a constant one would divide zero by zero.
  float largestStep = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  return std::abs(samples.front() - samples.back()) / largestStep;
}

TEST(SoundRecipe, PatternsAndHitsBecomeNotes) {
  // At 120 bpm a beat lasts 0.5 s, so a step of 0.5 beats lasts 0.25 s. C4 starts at 0, E4:2 takes
  // two steps from 0.25, the dot rests at 0.75, the chord starts at 1 and x plays the layer's own
  // A4 at 1.25. The bar line takes no time. The gate of 0.5 halves the holds, to 0.125 s for one
  // step and 0.25 s for two.
  const SoundRecipe recipe = Read(R"({"peak": -10, "bpm": 120, "layers": [
      {"wave": "square", "note": "A4", "notes": "C4 E4:2 . | G4+B4 x", "step": 0.5, "gate": 0.5, "repeat": 2},
      {"wave": "noise", "at": [0, 0.75], "envelope": {"attack": 0.01, "decay": 0.09}}]})");
  ASSERT_EQ(recipe.layers.size(), 2u);

  struct Expected {
    double start;
    float frequency;
    double hold;
  };
  const double repeat = 1.5;  // six steps of an eighth at 120 bpm
  const std::vector<Expected> expected{{0, 261.63f, 0.125},
                                       {0.25, 329.63f, 0.25},
                                       {1, 392, 0.125},
                                       {1, 493.88f, 0.125},
                                       {1.25, 440, 0.125},
                                       {repeat, 261.63f, 0.125},
                                       {repeat + 0.25, 329.63f, 0.25},
                                       {repeat + 1, 392, 0.125},
                                       {repeat + 1, 493.88f, 0.125},
                                       {repeat + 1.25, 440, 0.125}};
  const auto& notes = recipe.layers[0].notes;
  ASSERT_EQ(notes.size(), expected.size());
  // Compared index by index, so the order matters too: by start time, with the notes of a chord as
  // they are written.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_NEAR(notes[i].start, expected[i].start, 1e-9) << "note " << i;
    EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 0.01f) << "note " << i;
    EXPECT_NEAR(notes[i].hold, expected[i].hold, 1e-6) << "note " << i;
  }

  const auto& hits = recipe.layers[1].notes;
  ASSERT_EQ(hits.size(), 2u);
  // Times in "at" are seconds even though this sound has a bpm; taken as beats, 0.75 would start
  // at 0.375 s.
  EXPECT_EQ(hits[1].start, 0.75);
  EXPECT_NEAR(hits[1].hold, 0.1, 1e-6) << "a hit is held through its attack and decay";
}

struct FaultCase {
  const char* json;
  const char* message;  // after "content/sounds/Test.json: "
};

TEST(SoundRecipe, FaultsNameTheirPlaceAndWhatWasExpected) {
  const std::string sine = R"({"wave": "sine", "freq": 440})";
  // The first three recipes also have an empty layer list, so they fix the order of the checks as
  // well: a missing peak, an unknown field and a peak out of range are reported before the missing
  // layers.
  const std::vector<FaultCase> cases{
      {R"({"layers": []})", "/: missing field \"peak\""},
      {R"({"peak": -3, "volume": 1, "layers": []})", "/volume: expected no field \"volume\" here"},
      {R"({"peak": 3, "layers": []})", "/peak: expected a peak level in dBFS between -40 and -1, found 3"},
      {R"({"peak": -9, "layers": []})", "/layers: expected at least one layer"},
      {R"({"peak": -9, "loop": true, "layers": [{"wave": "sine", "freq": 440}]})",
       "/: expected a \"length\" or \"beats\" for a loop"},
      {R"({"peak": -9, "layers": [{"wave": "sine", "freq": 440, "duty": 0.3}]})",
       "/layers/0/duty: expected no field \"duty\" here"},
      {R"({"peak": -9, "layers": [{"wave": "organ", "freq": 440}]})", "/layers/0/wave: expected a wave"},
      {R"({"peak": -9, "layers": [{"wave": "sine"}]})", "/layers/0: expected a \"note\" or \"freq\""},
      {R"({"peak": -9, "layers": [{"wave": "sine", "note": "H4"}]})",
       "/layers/0/note: expected a note such as \"A4\", \"F#3\" or \"Bb5\", found \"H4\""},
      {R"({"peak": -9, "layers": [{"wave": "sine", "note": "A4", "freq": 440}]})",
       "/layers/0/freq: expected either \"note\" or \"freq\", not both"},
      {R"({"peak": -9, "layers": [{"wave": "sine", "notes": "C4 E4"}]})",
       "/layers/0/notes: expected a \"bpm\" on the sound"},
      {R"({"peak": -9, "bpm": 100, "layers": [{"wave": "sine", "notes": ["C4 E4", "G4 C5:0"]}]})",
       "/layers/0/notes/1: expected a note pattern of tokens such as"},
      {R"({"peak": -9, "bpm": 100, "layers": [{"wave": "noise", "notes": "x C4"}]})",
       "found \"C4\" (a noise layer plays \"x\", not notes)"},
      {R"({"peak": -9, "bpm": 100, "layers": [{"wave": "sine", "notes": "C4", "at": 1}]})",
       "/layers/0/at: expected no \"at\" in a layer with \"notes\""},
      {R"({"peak": -9, "loop": true, "length": 1, "layers": [{"wave": "sine", "freq": 440, "at": [0, 1.5]}]})",
       "/layers/0: expected notes that start within the sound's 1 s, found one at 1.5 s"},
      {R"({"peak": -9, "layers": [{"wave": "sine", "freq": 440, "filter": {"type": "comb", "cutoff": 500}}]})",
       "/layers/0/filter/type: expected a filter type"},
      {R"({"peak": -9, "layers": [{"wave": "sine", "freq": 440, "envelope": {"attack": 0.1, "hold": 1}}]})",
       "/layers/0/envelope/hold: expected no field \"hold\" here"},
  };
  for (const FaultCase& c : cases) {
    try {
      Read(c.json);
      // Reached only when Read did not throw; without this line an accepted fault would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const engine::ContentError& error) {
      const std::string text = error.what();
      // Searching backwards from position 0 can match only at the very start, so this tests for a
      // prefix.
      EXPECT_EQ(text.rfind("content/sounds/Test.json: ", 0), 0u) << text;
      // Looked for anywhere in the text, because an entry may hold just a part of the message: the
      // one for the noise layer begins at "found".
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
  }
}

TEST(Synth, HonoursLengthLoopAndPeak) {
  // A one-shot lasts until its last note has died away, and peaks where it says.
  const SoundRecipe shot = Read(R"({"peak": -12, "layers": [{"wave": "noise", "at": [0, 0.2], "hold": 0.1,
      "envelope": {"attack": 0.005, "release": 0.05}, "filter": {"type": "lowpass", "cutoff": 2000, "to": 500}}]})");
  const engine::AudioClip clip = engine::Synth::Render(shot, kRate);
  // The second hit starts at 0.2 s, is held for 0.1 s and released over 0.05 s, which makes 0.35
  // s. The attack lies within the hold and adds nothing.
  EXPECT_NEAR(clip.length(), 0.35, 1e-3);
  // The lowpass changes the level of the noise, so the stated peak has to hold for the finished
  // sound, not for the raw wave.
  EXPECT_NEAR(PeakDecibels(clip.samples), -12, 0.01);
  EXPECT_EQ(engine::Synth::Render(shot, kRate).samples, clip.samples) << "the same noise every time";

  // A loop is exactly its length; the note ringing past the end, and its echoes, are heard at its start.
  const SoundRecipe loop =
      Read(R"({"peak": -10, "loop": true, "length": 1, "echo": {"delay": 0.1234, "feedback": 0.5, "mix": 0.5},
      "layers": [{"wave": "sine", "freq": 310, "at": 0.77, "hold": 0.3, "envelope": {"sustain": 1, "release": 0.05}}]})");
  const engine::AudioClip looped = engine::Synth::Render(loop, kRate);
  ASSERT_EQ(looped.samples.size(), static_cast<std::size_t>(kRate));
  // The note starts at 0.77 s and, with hold and release, ends at 1.12 s, so 0.12 s of it wrap
  // round. The first 0.05 s taken here lie inside that tail; if it were cut off at the loop's end,
  // they would lack the note.
  const std::vector<float> start(looped.samples.begin(), looped.samples.begin() + kRate / 20);
  EXPECT_GT(RmsDecibels(start), -20) << "the tail wrapped round";
  // No click anywhere, the seam included: no step steeper than the sine's own.
  float steepest = std::abs(looped.samples.front() - looped.samples.back());
  for (std::size_t i = 1; i < looped.samples.size(); ++i)
    steepest = std::max(steepest, std::abs(looped.samples[i] - looped.samples[i - 1]));
  // A sine of amplitude A changes by at most about A * 2 * pi * f / rate per sample. Here A is
  // 10^(-10/20), about 0.316, and f is 310 Hz; the factor 1.1 leaves ten percent of slack.
  EXPECT_LT(steepest, 1.1f * 2 * std::numbers::pi_v<float> * 310 / kRate * std::pow(10.0f, -10.0f / 20));
}

TEST(ClipLibrary, ShippedSoundsRenderForTheGame) {
  const auto shipped = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/sounds";
  const engine::ClipLibrary clips = engine::ClipLibrary::Load(shipped, kRate);
  const std::vector<std::string> effects{
      "Buying",    "Select",    "RoundWin", "RoundLose", "CoinCollect", "RunnerWin", "HunterWin",          "Footstep",
      "Transform", "GetCaught", "Jump",     "Bite",      "Scan",        "Throwing",  "HunterHammerAttack", "DoorFX"};
  for (const std::string& name : effects) {
    const engine::AudioClip* clip = clips.Find(name);
    // Stops the test here, since the checks below dereference the clip.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_LE(clip->length(), 4) << name;
    // Recipes may state peaks up to -1 dBFS, so this narrower window is a rule for the shipped
    // effects, not for the format.
    EXPECT_LE(PeakDecibels(clip->samples), -6.9f) << name << " leaves headroom";
    EXPECT_GE(PeakDecibels(clip->samples), -14) << name;
    EXPECT_GT(RmsDecibels(clip->samples), -34) << name << " is not too faint";
  }
  const engine::AudioClip* tune = clips.Find("LobbyHomeBGM");
  ASSERT_NE(tune, nullptr);
  EXPECT_GE(tune->length(), 16);
  EXPECT_LE(tune->length(), 31);
  EXPECT_LT(PeakDecibels(tune->samples), -12) << "the music sits under the effects";
  // Footstep is in the list of effects as well, so it has to keep within their loudness window and
  // also close without a jump.
  for (const char* loop : {"LobbyHomeBGM", "Footstep"})
    EXPECT_LT(SeamJump(clips.Find(loop)->samples), 1) << loop << " loops without a click";

  // Headless runs make the same sounds at their low rate: as long, as loud within 3 dB, and seamless.
  const engine::ClipLibrary headless = engine::ClipLibrary::Load(shipped, engine::SilentAudioDevice::kSampleRate);
  // Goes through the names of the library itself, so a newly shipped sound is compared at both
  // rates without being listed here.
  for (const std::string& name : clips.names()) {
    const engine::AudioClip& heard = *clips.Find(name);
    const engine::AudioClip& low = *headless.Find(name);
    EXPECT_EQ(low.sampleRate, engine::SilentAudioDevice::kSampleRate) << name;
    // A clip holds whole samples, so the lengths may differ by up to one sample of the headless
    // rate.
    EXPECT_NEAR(low.length(), heard.length(), 1.0 / low.sampleRate) << name;
    // A lower rate cannot carry frequencies above half of it, so bright sounds may lose some
    // level; hence a tolerance rather than equality.
    EXPECT_NEAR(RmsDecibels(low.samples), RmsDecibels(heard.samples), 3) << name;
  }
  for (const char* loop : {"LobbyHomeBGM", "Footstep"})
    EXPECT_LT(SeamJump(headless.Find(loop)->samples), 1) << loop << " at the headless rate";

  // A fault in a recipe file names the file.
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-sound-recipes-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test processes that run at the same time apart.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Broken.json") << R"({"peak": -9, "layers": [{"wave": "flute"}]})";
  try {
    engine::ClipLibrary::Load(folder, kRate);
    ADD_FAILURE() << "a broken recipe was accepted";
  } catch (const engine::ContentError& error) {
    // The message gives the content path of the recipe, not the temporary folder it was loaded
    // from.
    EXPECT_EQ(std::string(error.what()).rfind("content/sounds/Broken.json: /layers/0/wave: expected a wave", 0), 0u)
        << error.what();
  }
  std::filesystem::remove_all(folder);
}

TEST(WriteWav, WritesMonoPcmThatReadsBack) {
  // The last sample lies beyond full scale and must come out as the largest 16-bit value instead
  // of wrapping to a negative one.
  const std::vector<float> samples{0, 0.5f, -0.5f, 1.5f};
  const auto path =
      std::filesystem::temp_directory_path() / ("hideaway-wav-test-" + std::to_string(::getpid()) + ".wav");
  engine::WriteWav(path, samples, kRate);
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Removed before the first assertion, so a failing one leaves no file behind.
  std::filesystem::remove(path);
  // A header of 44 bytes and two bytes per sample: 52 bytes for these four.
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  const auto word = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    // WAV numbers are little-endian, so the highest byte is taken first and shifted up: the bytes
    // 01 02 give 0x0201, which is 513.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
  };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(word(22, 2), 1u) << "mono";
  EXPECT_EQ(word(24, 4), static_cast<std::uint32_t>(kRate));
  EXPECT_EQ(word(34, 2), 16u) << "bits per sample";
  EXPECT_EQ(word(40, 4), 2 * samples.size());
  const std::vector<std::int16_t> expected{0, 16384, -16384, 32767};  // the last one clamped
  // The cast brings back the sign that word drops: 0xC000 reads as 49152 and becomes -16384.
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(word(44 + 2 * i, 2)), expected[i]) << "sample " << i;
}

// Where there are no threads the clips are made one per call, each once.
TEST(ClipLibrary, SynthesiseNextMakesEachClipOnce) {
  const auto shipped = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/sounds";
  const engine::ClipLibrary clips = engine::ClipLibrary::Load(shipped, engine::SilentAudioDevice::kSampleRate);
  std::size_t made = 0;
  while (clips.SynthesiseNext()) ++made;
  // A clip made twice would push the count past the number of names. One made twice and another
  // left out would still balance, so the next check asks for each clip by name.
  EXPECT_EQ(made, clips.names().size());
  for (const std::string& name : clips.names()) EXPECT_TRUE(clips.IsSynthesised(name)) << name;
}

}  // namespace
