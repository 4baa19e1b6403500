/*
 * Turns a recipe's JSON into plain numbers, checking ranges and allowed fields as it goes. Read
 * settles tempo and length first, because ReadLayer needs the tempo to turn beats into seconds and
 * the length to check where notes start. Each layer then ends up as one list of notes, whether it
 * was written as a pattern or as single starts. The code after a Fail call counts on Fail not
 * returning.
 */
#include "engine/audio/SoundRecipe.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/assets/ContentNode.h"

namespace engine {
namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

float FloatIn(const ContentNode& node, float min, float max, std::string_view what) {
  const float value = node.Float();
  if (value < min || value > max)
    node.Fail(std::string(what) + " between " + Number(min) + " and " + Number(max) + ", found " + Number(value));
  return value;
}

// The fallback is returned without a range check, so callers pass a default or a value they have
// already checked or derived.
float FloatIn(const ContentNode& parent, std::string_view key, float fallback, float min, float max,
              std::string_view what) {
  const auto node = parent.Find(key);
  return node ? FloatIn(*node, min, max, what) : fallback;
}

// The scale is for amplitude, where 20 dB is a factor of ten: 0 gives 1 and -6 gives about 0.5.
float DecibelsToLinear(float decibels) { return std::pow(10.0f, decibels / 20); }

// "A4" is 440 Hz; sharps with '#', flats with 'b'; octaves 0 to 8.
std::optional<float> NoteFrequency(std::string_view name) {
  // Semitones above the C of the same octave: octave numbers change at C, so A4 lies above C4.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitones[name[0] - 'A'];
  name.remove_prefix(1);
  // Only a lowercase b is a flat, so "Bb5" reads as the note B lowered by one. The length check
  // above guarantees a character here.
  if (name[0] == '#' || name[0] == 'b') {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  // Exactly one octave digit may be left. The size is tested first because a name such as "C#"
  // leaves nothing to index.
  if (name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. An accidental may cross the octave: Cb4 gives 59, the
  // same as B3.
  const int midi = 12 * (name[0] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12);
}

Wave ReadWave(const ContentNode& node) {
  const std::string name = node.String();
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  node.Fail("a wave: \"sine\", \"triangle\", \"square\", \"saw\" or \"noise\", found \"" + name + "\"");
}

Envelope ReadEnvelope(const ContentNode& node) {
  node.ExpectFields({"attack", "decay", "sustain", "release"});
  Envelope envelope;
  envelope.attack = FloatIn(node, "attack", envelope.attack, 0, 10, "an attack in seconds");
  envelope.decay = FloatIn(node, "decay", envelope.decay, 0.001f, 30, "a decay in seconds");
  envelope.sustain = FloatIn(node, "sustain", envelope.sustain, 0, 1, "a sustain level");
  envelope.release = FloatIn(node, "release", envelope.release, 0.001f, 30, "a release in seconds");
  return envelope;
}

SoundFilter ReadFilter(const ContentNode& node) {
  node.ExpectFields({"type", "cutoff", "to", "q"});
  SoundFilter filter;
  const ContentNode type = node["type"];
  const std::string name = type.String();
  if (name == "lowpass")
    filter.type = FilterType::Lowpass;
  else if (name == "highpass")
    filter.type = FilterType::Highpass;
  else if (name == "bandpass")
    filter.type = FilterType::Bandpass;
  else
    type.Fail("a filter type: \"lowpass\", \"highpass\" or \"bandpass\", found \"" + name + "\"");
  filter.cutoff = FloatIn(node["cutoff"], 20, 20000, "a cutoff in Hz");
  // Without "to" the sweep ends where it starts, so the cutoff has to be read first; the struct's
  // own default would bring in an unwanted sweep.
  filter.cutoffEnd = FloatIn(node, "to", filter.cutoff, 20, 20000, "a cutoff in Hz");
  filter.q = FloatIn(node, "q", filter.q, 0.1f, 30, "a resonance q");
  return filter;
}

Glide ReadGlide(const ContentNode& node) {
  node.ExpectFields({"semitones", "time"});
  return {FloatIn(node["semitones"], -48, 48, "semitones"), FloatIn(node["time"], 0.001f, 30, "a time in seconds")};
}

Oscillation ReadOscillation(const ContentNode& node, std::string_view depthKey, float maxDepth,
                            std::string_view depthWhat) {
  // The depth key is also the only depth field allowed, so a "depth" in a vibrato or "semitones"
  // in a tremolo is refused.
  node.ExpectFields({"rate", depthKey});
  return {FloatIn(node["rate"], 0.1f, 100, "a rate in Hz"), FloatIn(node[depthKey], 0, maxDepth, depthWhat)};
}

FrequencyModulation ReadFm(const ContentNode& node) {
  node.ExpectFields({"ratio", "index"});
  return {FloatIn(node["ratio"], 0.01f, 32, "a frequency ratio"), FloatIn(node["index"], 0, 50, "an index in radians")};
}

Echo ReadEcho(const ContentNode& node) {
  node.ExpectFields({"delay", "feedback", "mix"});
  return {FloatIn(node["delay"], 0.01f, 2, "a delay in seconds"), FloatIn(node["feedback"], 0, 0.9f, "a feedback"),
          FloatIn(node["mix"], 0, 1, "a mix")};
}

// The layer's own pitch ("note" or "freq"), used by single notes and the "x" of patterns.
std::optional<float> ReadPitch(const ContentNode& layer) {
  const auto note = layer.Find("note");
  const auto freq = layer.Find("freq");
  if (note && freq) freq->Fail("either \"note\" or \"freq\", not both");
  if (freq) return FloatIn(*freq, 20, 20000, "a frequency in Hz");
  // A missing pitch is no error yet: a pattern needs one only if it uses "x", while a single
  // pitched note must have one, and ReadLayer checks that.
  if (!note) return std::nullopt;
  const std::string name = note->String();
  const auto frequency = NoteFrequency(name);
  if (!frequency) note->Fail("a note such as \"A4\", \"F#3\" or \"Bb5\", found \"" + name + "\"");
  return frequency;
}

// Patterns: whitespace-separated tokens, each one step long or ":n" steps:
// a note ("C5"), a chord ("C4+E4+G4"), "x" (the layer's own pitch), a rest
// ("."); "|" marks bars for the reader and takes no time.
void ReadPattern(const ContentNode& node, std::string_view pattern, std::optional<float> pitch, bool pitched,
                 double stepSeconds, float gate, double& cursor, std::vector<SynthNote>& notes) {
  // This is the position in the text; the position in time is the caller's cursor, which carries
  // on from the previous line or repeat.
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t begin = pattern.find_first_not_of(" \t\n", at);
    if (begin == std::string_view::npos) break;
    // The last token has no whitespace after it, so npos is brought down to the end of the
    // pattern.
    const std::size_t end = std::min(pattern.find_first_of(" \t\n", begin), pattern.size());
    const std::string_view token = pattern.substr(begin, end - begin);
    at = end;
    if (token == "|") continue;

    const auto fail = [&](std::string_view why) {
      node.Fail("a note pattern of tokens such as \"C5\", \"F#4:2\", \"C4+E4+G4\", \"x\", \".:2\" or \"|\", found \"" +
                std::string(token) + "\" (" + std::string(why) + ")");
    };
    std::string_view head = token;
    int steps = 1;
    if (const std::size_t colon = token.find(':'); colon != std::string_view::npos) {
      head = token.substr(0, colon);
      const std::string_view count = token.substr(colon + 1);
      const auto [last, error] = std::from_chars(count.data(), count.data() + count.size(), steps);
      // The count must be used up to its last character: "C5:2x" stops early, "C5:" has no number
      // and "C5:0" is below one, and all three fail.
      if (error != std::errc() || last != count.data() + count.size() || steps < 1) fail("steps are a whole number");
    }
    // The gate shortens the sound but not the time taken. With steps of 0.25 s and a gate of 0.8,
    // "C5:2" is held for 0.4 s and the cursor moves on by 0.5 s.
    const double hold = steps * stepSeconds * gate;
    if (head == "x") {
      if (pitched && !pitch) fail("\"x\" plays the layer's \"note\" or \"freq\", and it has none");
      // After the check above only noise can lack a pitch here, and it gets 0.
      notes.push_back({cursor, pitch.value_or(0), hold});
    } else if (head != ".") {
      if (!pitched) fail("a noise layer plays \"x\", not notes");
      // The <= lets an empty last piece be seen: "C4+" comes round once more with nothing after
      // the plus and fails, as does the empty head of ":2".
      for (std::size_t from = 0; from <= head.size();) {
        const std::size_t plus = std::min(head.find('+', from), head.size());
        const auto frequency = NoteFrequency(head.substr(from, plus - from));
        if (!frequency) fail("not a note");
        // The cursor does not move within a chord, so its notes start together.
        notes.push_back({cursor, *frequency, hold});
        from = plus + 1;
      }
    }
    cursor += steps * stepSeconds;
  }
}

SoundLayer ReadLayer(const ContentNode& node, std::optional<float> bpm, double length) {
  SoundLayer layer;
  layer.wave = ReadWave(node["wave"]);
  const bool pitched = layer.wave != Wave::Noise;
  // Each kind of wave has its own list, so a "duty" on a saw or a "note" on noise is an error
  // rather than silently ignored. The optional reads below then find nothing for fields the wave
  // does not take.
  if (!pitched) {
    node.ExpectFields(
        {"wave", "gain", "envelope", "filter", "tremolo", "at", "hold", "notes", "step", "gate", "repeat"});
  } else if (layer.wave == Wave::Square) {
    node.ExpectFields({"wave", "gain", "duty", "envelope", "filter", "glide", "vibrato", "tremolo", "fm", "at", "note",
                       "freq", "hold", "notes", "step", "gate", "repeat"});
  } else {
    node.ExpectFields({"wave", "gain", "envelope", "filter", "glide", "vibrato", "tremolo", "fm", "at", "note", "freq",
                       "hold", "notes", "step", "gate", "repeat"});
  }
  // The range is checked in decibels, before the conversion; without "gain" the layer keeps a
  // linear gain of 1.
  layer.gain = DecibelsToLinear(FloatIn(node, "gain", 0, -60, 12, "a gain in dB"));
  layer.duty = FloatIn(node, "duty", layer.duty, 0.05f, 0.95f, "a duty cycle");
  if (auto envelope = node.Find("envelope")) layer.envelope = ReadEnvelope(*envelope);
  if (auto filter = node.Find("filter")) layer.filter = ReadFilter(*filter);
  if (auto glide = node.Find("glide")) layer.glide = ReadGlide(*glide);
  if (auto vibrato = node.Find("vibrato")) layer.vibrato = ReadOscillation(*vibrato, "semitones", 12, "semitones");
  if (auto tremolo = node.Find("tremolo")) layer.tremolo = ReadOscillation(*tremolo, "depth", 1, "a depth");
  if (auto fm = node.Find("fm")) layer.fm = ReadFm(*fm);
  const std::optional<float> pitch = pitched ? ReadPitch(node) : std::nullopt;

  if (const auto notes = node.Find("notes")) {
    // ExpectFields admits the fields of both forms, so the ones that belong to single notes are
    // refused here: in a pattern the cursor and the gate set starts and holds.
    for (std::string_view key : {"at", "hold"})
      if (auto stray = node.Find(key)) stray->Fail("no \"" + std::string(key) + "\" in a layer with \"notes\"");
    if (!bpm) notes->Fail("a \"bpm\" on the sound, which a note pattern needs");
    const float step = FloatIn(node, "step", 0.5f, 0.01f, 16, "a step in beats");
    const float gate = FloatIn(node, "gate", 1, 0.01f, 1, "a gate");
    const auto repeat = node.Find("repeat");
    const int32_t repeats = repeat ? repeat->Int() : 1;
    // Without a "repeat" node the count is 1 and passes, so the node is there whenever this fails.
    if (repeats < 1 || repeats > 256) repeat->Fail("a repeat count between 1 and 256");
    // A step of 0.5 beats at 120 beats per minute is 0.5 * 60 / 120 = 0.25 s.
    const double stepSeconds = step * 60.0 / *bpm;
    // Declared outside both loops, so lines follow one another and each repeat starts where the
    // last one ended, trailing rests included.
    double cursor = 0;
    for (int32_t r = 0; r < repeats; ++r) {
      if (notes->IsArray()) {
        for (const ContentNode& line : notes->Elements())
          ReadPattern(line, line.String(), pitch, pitched, stepSeconds, gate, cursor, layer.notes);
      } else {
        ReadPattern(*notes, notes->String(), pitch, pitched, stepSeconds, gate, cursor, layer.notes);
      }
    }
  } else {
    for (std::string_view key : {"step", "gate", "repeat"})
      if (auto stray = node.Find(key)) stray->Fail("\"" + std::string(key) + "\" only in a layer with \"notes\"");
    if (pitched && !pitch) node.Fail("a \"note\" or \"freq\" (or a pattern of \"notes\")");
    // The default hold lasts through attack and decay, so the envelope must have been read by now;
    // with its defaults that is 0.202 s.
    const float hold = FloatIn(node, "hold", layer.envelope.attack + layer.envelope.decay, 0, 60, "a hold in seconds");
    std::vector<ContentNode> starts;
    if (const auto at = node.Find("at"); at && at->IsArray())
      starts = at->Elements();
    else if (at)
      starts.push_back(*at);
    // A missing "at" and an empty list come to the same: one note at the clip's start.
    if (starts.empty()) layer.notes.push_back({0, pitch.value_or(0), hold});
    for (const ContentNode& start : starts)
      layer.notes.push_back({FloatIn(start, 0, 120, "a start in seconds"), pitch.value_or(0), hold});
  }

  // A pattern of rests and bars alone, such as ". | .:2", gets this far without a note.
  if (layer.notes.empty()) node.Fail("a layer that plays at least one note");
  // A length of 0 sets no limit. Otherwise only starts are checked: in a sound of 4 s a note at
  // 3.75 s may ring past the end, but one at exactly 4 s is refused.
  if (length > 0)
    for (const SynthNote& note : layer.notes)
      if (note.start >= length)
        node.Fail("notes that start within the sound's " + Number(length) + " s, found one at " + Number(note.start) +
                  " s");
  return layer;
}

}  // namespace

SoundRecipe SoundRecipe::Read(const ContentNode& node) {
  node.ExpectFields({"length", "beats", "loop", "peak", "bpm", "echo", "layers"});
  SoundRecipe recipe;
  recipe.peakDecibels = FloatIn(node["peak"], -40, -1, "a peak level in dBFS");
  recipe.loop = node.BoolOr("loop", false);
  const auto bpmNode = node.Find("bpm");
  const std::optional<float> bpm =
      bpmNode ? std::optional(FloatIn(*bpmNode, 20, 400, "a tempo in beats per minute")) : std::nullopt;
  const auto length = node.Find("length");
  const auto beats = node.Find("beats");
  if (length && beats) beats->Fail("either \"length\" or \"beats\", not both");
  if (length) recipe.length = FloatIn(*length, 0.01f, 120, "a length in seconds");
  if (beats) {
    if (!bpm) beats->Fail("a \"bpm\" on the sound, which a length in beats needs");
    // 8 beats at 120 beats per minute make 8 * 60 / 120 = 4 s.
    recipe.length = FloatIn(*beats, 0.25f, 1000, "a length in beats") * 60.0 / *bpm;
  }
  // A loop wraps at its length, so it cannot leave the end to the last note's decay as other
  // sounds can.
  if (recipe.loop && recipe.length <= 0) node.Fail("a \"length\" or \"beats\" for a loop");
  if (auto echo = node.Find("echo")) recipe.echo = ReadEcho(*echo);

  const std::vector<ContentNode> layers = node["layers"].Elements();
  if (layers.empty()) node["layers"].Fail("at least one layer");
  // The length passed on is already in seconds, or 0 when none was given.
  for (const ContentNode& layer : layers) recipe.layers.push_back(ReadLayer(layer, bpm, recipe.length));
  return recipe;
}

}  // namespace engine
