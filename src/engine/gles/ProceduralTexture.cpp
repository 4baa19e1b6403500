/*
 * Paints a square grey image from a material's texture name. PaintTexture picks one pattern
 * function and runs it at each position the canvas hands it; the function turns that position, in
 * texture pixels, into a brightness. The patterns are built from a repeatable hash, smooth noise
 * and a seam profile and use no random state, so a name gives the same picture each time.
 */
#include "engine/gles/ProceduralTexture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

namespace {

constexpr int kSize = 128;

// A fixed pseudo-random value from 0 to 1 for a pair of integers. The arithmetic is unsigned
// because it is meant to wrap, which would be undefined for signed integers.
float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise that repeats every period cells (one texture's width, so
// that the texture tiles).
float Noise(glm::vec2 p, glm::ivec2 period) {
  const glm::ivec2 cell = glm::ivec2(glm::floor(p));
  // Eases the blend so that the slope is zero at cell borders and the grid does not show as
  // creases.
  const glm::vec2 f = glm::smoothstep(0.0f, 1.0f, glm::fract(p));
  // Wrapping the corners makes the noise repeat: with a period of 4, the right corner of cell 3 is
  // the left corner of cell 0. Positions must not be negative, as % would then give negative
  // cells.
  auto at = [&](int dx, int dy) { return Hash((cell.x + dx) % period.x, (cell.y + dy) % period.y); };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), f.x), glm::mix(at(0, 1), at(1, 1), f.x), f.y);
}

// 0 on either edge of a unit cell, rising to 1 at width inside it: Seam(0.02, 0.05) is 0.4,
// Seam(0.5, 0.05) is 1.
float Seam(float t, float width) { return std::clamp(std::min(t, 1 - t) / width, 0.0f, 1.0f); }

float Wood(glm::vec2 p) {
  const float planks = 4;
  const float row = std::floor(p.y / kSize * planks);
  const float v = std::fmod(p.y / kSize * planks, 1.0f);
  // Slides each plank's grain and end joint by its own amount, so that the joints do not line up.
  const float shift = Hash(static_cast<int>(row), 7) * kSize;
  const float grain = Noise({(p.x + shift) / 32, p.y / 4}, {4, 32});
  const float joint = Seam(std::fmod((p.x + shift) / kSize + 1, 1.0f), 0.01f);
  return (0.84f + 0.12f * grain + 0.04f * Hash(static_cast<int>(row), 3)) * (0.75f + 0.25f * Seam(v, 0.05f) * joint);
}

float Tiles(glm::vec2 p) {
  const glm::vec2 cell = p / (kSize / 4.0f);
  const glm::vec2 f = glm::fract(cell);
  const float grout = std::min(Seam(f.x, 0.06f), Seam(f.y, 0.06f));
  const float tone = 0.94f + 0.06f * Hash(static_cast<int>(cell.x), static_cast<int>(cell.y));
  // grout is 0 in the gap and 1 on the tile, so the gap comes out darker than any tile.
  return glm::mix(0.72f, tone, grout);
}

float Bricks(glm::vec2 p) {
  const float rows = 8;
  const float row = std::floor(p.y / kSize * rows);
  // Odd rows are shifted by half a brick.
  const float x = p.x / kSize * 4 + static_cast<float>(static_cast<int>(row) % 2) * 0.5f;
  const float mortar = std::min(Seam(std::fmod(p.y / kSize * rows, 1.0f), 0.08f), Seam(std::fmod(x, 1.0f), 0.04f));
  const float tone = 0.86f + 0.1f * Hash(static_cast<int>(x), static_cast<int>(row));
  return glm::mix(0.95f, tone, mortar);
}

float Weave(glm::vec2 p) {
  const int x = static_cast<int>(p.x) / 2, y = static_cast<int>(p.y) / 2;
  return 0.9f + 0.05f * static_cast<float>((x + y) % 2) + 0.05f * Noise(p / 8.0f, {16, 16});
}

float Checker(glm::vec2 p) {
  const int x = static_cast<int>(p.x / (kSize / 2)), y = static_cast<int>(p.y / (kSize / 2));
  return (x + y) % 2 ? 0.82f : 1.0f;
}

// Stripes are 16 pixels wide, light and dark in turn.
float Stripes(glm::vec2 p) { return std::fmod(p.x / (kSize / 8), 2.0f) < 1 ? 1.0f : 0.88f; }

float Grass(glm::vec2 p) { return 0.8f + 0.12f * Noise(p / 8.0f, {16, 16}) + 0.08f * Hash(int(p.x), int(p.y)); }

float Grain(glm::vec2 p) { return 0.95f + 0.05f * Noise(p / 16.0f, {8, 8}); }

}  // namespace

SpriteImage PaintTexture(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto has = [&](std::string_view word) { return lower.find(word) != std::string::npos; };
  // The first match wins and words match anywhere in the name: "Striped Carpet" gets the weave,
  // and so does "Rugged".
  std::function<float(glm::vec2)> pattern = Grain;
  if (has("wood"))
    pattern = Wood;
  else if (has("tile"))
    pattern = Tiles;
  else if (has("brick"))
    pattern = Bricks;
  else if (has("fabric") || has("cloth") || has("carpet") || has("rug"))
    pattern = Weave;
  else if (has("check"))
    pattern = Checker;
  else if (has("stripe"))
    pattern = Stripes;
  else if (has("grass"))
    pattern = Grass;
  SpriteCanvas canvas(kSize, kSize);
  canvas.Paint([&](glm::vec2 p) {
    const float v = std::clamp(pattern(p), 0.0f, 1.0f);
    return glm::vec4(v, v, v, 1);
  });
  return canvas.Finish();
}

}  // namespace engine
