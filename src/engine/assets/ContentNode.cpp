/*
 * Parses JSON text into one shared document and hands out nodes that are pointers into it. Child
 * copies the shared root and file name into the new node, so a node stays valid after its parent
 * node is gone. The typed getters check the JSON type before converting and throw through Fail
 * when it does not match. The path in a message is worked out at that moment, by searching the
 * document for the address of the node's value.
 */
#include "engine/assets/ContentNode.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {
namespace {

// Appends "/" and the token as a JSON pointer writes it.
void AppendToken(std::string& pointer, std::string_view token) {
  // Escapes in a single pass, so the '~' written for a '/' is not escaped again: the key "a/b~c"
  // becomes "/a~1b~0c".
  pointer += '/';
  if (token.find_first_of("~/") == std::string_view::npos) {
    pointer += token;
    return;
  }
  for (char c : token) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

// Appends the path from at down to target; false (path as it was) when
// target is not at or below at.
bool AppendPathTo(const nlohmann::json& at, const nlohmann::json* target, std::string& path) {
  // Compares addresses, not contents, because a document can hold equal values in several places.
  if (&at == target) return true;
  // Each failed branch is cut back to this length before the next is tried. In {"a": [5, 6]} with
  // the 6 as target, path grows to "/a/0", is cut to "/a", then ends as "/a/1".
  const std::size_t mark = path.size();
  if (at.is_object()) {
    for (auto it = at.begin(); it != at.end(); ++it) {
      AppendToken(path, it.key());
      if (AppendPathTo(*it, target, path)) return true;
      path.resize(mark);
    }
  } else if (at.is_array()) {
    for (std::size_t i = 0; i < at.size(); ++i) {
      AppendToken(path, std::to_string(i));
      if (AppendPathTo(at[i], target, path)) return true;
      path.resize(mark);
    }
  }
  return false;
}

// The article is part of the name so that it fits after "found" in a message.
std::string TypeName(const nlohmann::json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  return "an object";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// m_value is taken from m_root, not from the root parameter, which has been moved from by then;
// this relies on m_root being declared before m_value.
ContentNode::ContentNode(std::shared_ptr<const nlohmann::json> root, std::string file)
    : m_root(std::move(root)), m_value(m_root.get()), m_file(std::make_shared<const std::string>(std::move(file))) {}

ContentNode ContentNode::Parse(std::string_view text, std::string displayName) {
  auto root = std::make_shared<nlohmann::json>();
  try {
    *root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large for a double
    throw ContentError(displayName + ": not valid JSON (" + e.what() + ")");
  }
  return ContentNode(std::move(root), std::move(displayName));
}

ContentNode ContentNode::LoadFile(const std::filesystem::path& path, std::string displayName) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ContentError(displayName + ": cannot be read");
  // The file was opened at its end, so tellg gives the size; a failed tellg returns -1 and is
  // raised to 0. An empty file reads as empty text, which Parse then rejects as invalid JSON.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw ContentError(displayName + ": cannot be read");
  return Parse(text, std::move(displayName));
}

// The search succeeds because m_value is either the root or a value that Child took from inside
// the same document. It may visit the whole document, so keep it to error paths.
std::string ContentNode::pointer() const {
  std::string path;
  AppendPathTo(*m_root, m_value, path);
  return path;
}

// The root has an empty pointer, which is shown as "/" so that the message still has a visible
// location.
void ContentNode::Fail(std::string_view expected) const {
  const std::string at = pointer();
  throw ContentError(*m_file + ": " + (at.empty() ? "/" : at) + ": expected " + std::string(expected));
}

ContentNode ContentNode::Child(const nlohmann::json& value) const {
  ContentNode child = *this;
  child.m_value = &value;
  return child;
}

// Fails on a value that is not an object instead of returning nullopt, so Has and the getters with
// defaults fail there too.
std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
  if (!IsObject()) Fail("an object");
  const auto it = m_value->find(key);
  if (it == m_value->end() || it->is_null()) return std::nullopt;
  return Child(*it);
}

// A field that is absent or null has no value to point at, so the message gives the location of
// the object and names the field in its text.
ContentNode ContentNode::operator[](std::string_view key) const {
  if (auto found = Find(key)) return *found;
  const std::string at = pointer();
  throw ContentError(*m_file + ": " + (at.empty() ? "/" : at) + ": missing field \"" + std::string(key) + "\"");
}

void ContentNode::ExpectFields(std::initializer_list<std::string_view> allowed) const {
  if (!IsObject()) Fail("an object");
  for (const auto& [key, value] : m_value->items()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || name == key;
    if (!known) {
      std::string list;
      for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
      // Fails on the child, so the pointer in the message ends in the unknown field itself.
      Child(value).Fail("no field \"" + key + "\" here (known fields: " + list + ")");
    }
  }
}

std::vector<ContentNode> ContentNode::Elements() const {
  if (!IsArray()) Fail("an array, found " + TypeName(*m_value));
  std::vector<ContentNode> elements;
  elements.reserve(m_value->size());
  for (std::size_t i = 0; i < m_value->size(); ++i) elements.push_back(Child((*m_value)[i]));
  return elements;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Fields() const {
  if (!IsObject()) Fail("an object, found " + TypeName(*m_value));
  std::vector<std::pair<std::string, ContentNode>> fields;
  for (const auto& [key, value] : m_value->items()) fields.emplace_back(key, Child(value));
  return fields;
}

std::string ContentNode::String() const {
  if (!m_value->is_string()) Fail("a string, found " + TypeName(*m_value));
  return m_value->get<std::string>();
}

// Whole numbers are accepted as well, so 2 and 2.0 read alike.
float ContentNode::Float() const {
  if (!m_value->is_number()) Fail("a number, found " + TypeName(*m_value));
  const double value = m_value->get<double>();
  if (!std::isfinite(value)) Fail("a finite number");
  return static_cast<float>(value);
}

// The test looks at how the number is written: 2 passes, while 2.0 is stored as floating point and
// fails.
int32_t ContentNode::Int() const {
  if (!m_value->is_number_integer()) Fail("a whole number, found " + TypeName(*m_value));
  return m_value->get<int32_t>();
}

bool ContentNode::Bool() const {
  if (!m_value->is_boolean()) Fail("true or false, found " + TypeName(*m_value));
  return m_value->get<bool>();
}

// The length is checked here, while a wrong element fails in its own Float, with a pointer such as
// "/position/1".
glm::vec2 ContentNode::Vec2() const {
  if (!IsArray() || m_value->size() != 2) Fail("an array of 2 numbers");
  const auto e = Elements();
  return {e[0].Float(), e[1].Float()};
}

glm::vec3 ContentNode::Vec3() const {
  if (!IsArray() || m_value->size() != 3) Fail("an array of 3 numbers");
  const auto e = Elements();
  return {e[0].Float(), e[1].Float(), e[2].Float()};
}

glm::vec4 ContentNode::Color() const {
  if (m_value->is_string()) {
    const std::string text = String();
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
      glm::vec4 color(1);
      bool valid = true;
      // Takes two digits at a time after the '#'; the length of 7 or 9 keeps c + 2 in range.
      // "#B07040" runs with c = 0, 2, 4, and B0 gives 176 / 255, about 0.69. Alpha keeps its
      // initial 1 unless there are nine characters.
      for (std::size_t c = 0; c + 1 < text.size(); c += 2) {
        const int high = HexDigit(text[c + 1]), low = HexDigit(text[c + 2]);
        valid = valid && high >= 0 && low >= 0;
        color[static_cast<int>(c / 2)] = static_cast<float>(high * 16 + low) / 255.f;
      }
      if (valid) return color;
    }
    // Reached for any string of another length, without the '#' or with a character that is not a
    // hex digit.
    Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  if (!IsArray() || (m_value->size() != 3 && m_value->size() != 4))
    Fail("a colour: [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
  glm::vec4 color(1);
  const auto e = Elements();
  for (std::size_t i = 0; i < e.size(); ++i) {
    const float channel = e[i].Float();
    if (channel < 0 || channel > 1) e[i].Fail("a colour channel between 0 and 1");
    color[static_cast<int>(i)] = channel;
  }
  return color;
}

// The fallback covers an absent or null field only; a value of the wrong type still fails. The
// same holds for the three getters below.
std::string ContentNode::StringOr(std::string_view key, std::string fallback) const {
  auto found = Find(key);
  return found ? found->String() : std::move(fallback);
}
float ContentNode::FloatOr(std::string_view key, float fallback) const {
  auto found = Find(key);
  return found ? found->Float() : fallback;
}
int32_t ContentNode::IntOr(std::string_view key, int32_t fallback) const {
  auto found = Find(key);
  return found ? found->Int() : fallback;
}
bool ContentNode::BoolOr(std::string_view key, bool fallback) const {
  auto found = Find(key);
  return found ? found->Bool() : fallback;
}

}  // namespace engine
