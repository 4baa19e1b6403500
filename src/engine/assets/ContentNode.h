#pragma once
// ContentNode: a read-only view of one value of an authored JSON file that
// knows where it is (file and JSON pointer), so that every authoring fault is
// reported precisely:
//   content/settings/rooms/Office.json: /areas/4/road: expected an array of 3-number points
//
// Readers pull typed values out (`node["price"].Float()`), declare the fields
// an object may have (`node.ExpectFields({...})`: unknown fields are errors,
// never silently ignored), and call Fail() for their own checks.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs check. With a fault list, a ContentError joins the list and the caller
// goes on to its next check, so one pass reports every fault; without a list
// the error propagates.
template <class Check>
void CollectContentFault(std::vector<std::string>* faults, Check&& check) {
  if (!faults) return check();
  try {
    check();
  } catch (const ContentError& e) {
    faults->push_back(e.what());
  }
}

class ContentNode {
 public:
  // Reads and parses a file; displayName is how errors name it.
  static ContentNode LoadFile(const std::filesystem::path& path, std::string displayName);
  static ContentNode Parse(std::string_view text, std::string displayName);

  const std::string& file() const { return *m_file; }
  // The JSON pointer of this value ("" for the root). Found by a walk of the
  // file, for messages: a node keeps no path of its own, so that the readers'
  // many children cost no string each.
  std::string pointer() const;
  const nlohmann::json& json() const { return *m_value; }

  bool IsObject() const { return m_value->is_object(); }
  bool IsArray() const { return m_value->is_array(); }
  bool IsNull() const { return m_value->is_null(); }

  // A required field of an object.
  ContentNode operator[](std::string_view key) const;
  // An optional field: nullopt when absent (an explicit null counts as absent).
  std::optional<ContentNode> Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key).has_value(); }
  // Fails when the object has a field not in the list.
  void ExpectFields(std::initializer_list<std::string_view> allowed) const;

  // Elements of an array.
  std::vector<ContentNode> Elements() const;
  // Fields of an object, in file order.
  std::vector<std::pair<std::string, ContentNode>> Fields() const;

  std::string String() const;
  float Float() const;
  int32_t Int() const;
  bool Bool() const;
  glm::vec2 Vec2() const;
  glm::vec3 Vec3() const;
  // A colour as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  glm::vec4 Color() const;

  // Optional typed fields with defaults.
  std::string StringOr(std::string_view key, std::string fallback) const;
  float FloatOr(std::string_view key, float fallback) const;
  int32_t IntOr(std::string_view key, int32_t fallback) const;
  bool BoolOr(std::string_view key, bool fallback) const;

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  ContentNode(std::shared_ptr<const nlohmann::json> root, std::string file);
  ContentNode Child(const nlohmann::json& value) const;

  std::shared_ptr<const nlohmann::json> m_root;  // keeps the document alive
  const nlohmann::json* m_value;
  std::shared_ptr<const std::string> m_file;  // shared by every node of the file
};

}  // namespace engine
