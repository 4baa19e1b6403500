/*
 * Keeps a shader's inputs as named, typed values plus a set of keywords. Setters go through Set,
 * which stores the value with its type tag; getters go through Find and, for numbers and vectors,
 * a conversion that checks the tag. An unset name reads as zero or empty, while a name set to an
 * incompatible type throws.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace engine {

namespace {

const char* TypeName(MaterialPropertyType type) {
  switch (type) {
    case MaterialPropertyType::Float:
      return "a float";
    case MaterialPropertyType::Int:
      return "an int";
    case MaterialPropertyType::Vector:
      return "a vector";
    case MaterialPropertyType::Color:
      return "a colour";
    case MaterialPropertyType::Texture:
      return "a texture";
  }
  // Reached only by a value outside the enum; the switch names each type without a default.
  return "?";
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : m_shaderName(std::move(shaderName)), m_name(std::move(name)) {
  // A new material starts with white at full alpha.
  SetColor(glm::vec4(1));
}

// Each setter pairs its tag with the matching stored type. The readers trust the tag when they
// call std::get, so a mismatched pair would throw there.
void Material::SetFloat(std::string_view name, float value) { Set(name, {MaterialPropertyType::Float, value}); }
void Material::SetInt(std::string_view name, int value) { Set(name, {MaterialPropertyType::Int, value}); }
void Material::SetVector(std::string_view name, glm::vec4 value) { Set(name, {MaterialPropertyType::Vector, value}); }
void Material::SetColor(std::string_view name, glm::vec4 value) { Set(name, {MaterialPropertyType::Color, value}); }
void Material::SetTexture(std::string_view name, std::string texture) {
  Set(name, {MaterialPropertyType::Texture, std::move(texture)});
}

float Material::GetFloat(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  return p ? static_cast<float>(Number(name, *p)) : 0.0f;
}

int Material::GetInt(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  // A float property is cut towards zero: 2.7 reads as 2 and -2.7 as -2.
  return p ? static_cast<int>(Number(name, *p)) : 0;
}

glm::vec4 Material::GetVector(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  return p ? Vec4(name, *p) : glm::vec4(0);
}

// Vectors and colours are stored alike and readable through either getter; the tag keeps only
// which setter was used.
glm::vec4 Material::GetColor(std::string_view name) const { return GetVector(name); }

std::string Material::GetTexture(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  // An unset texture and one set to an empty string look the same to the caller.
  if (!p) return {};
  if (p->type != MaterialPropertyType::Texture)
    throw std::logic_error("Material '" + m_name + "': '" + std::string(name) + "' is " + TypeName(p->type) +
                           ", not a texture");
  return std::get<std::string>(p->value);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Disabling a keyword that is not enabled does nothing.
  if (const auto it = m_keywords.find(keyword); it != m_keywords.end()) m_keywords.erase(it);
}

void Material::Set(std::string_view name, MaterialProperty property) {
  if (const auto it = m_properties.find(name); it != m_properties.end())
    it->second = std::move(property);
  else
    m_properties.emplace(std::string(name), std::move(property));
}

const MaterialProperty* Material::Find(std::string_view name) const {
  const auto it = m_properties.find(name);
  return it == m_properties.end() ? nullptr : &it->second;
}

// Returns a double because it holds each float and 32-bit int exactly. Going through float would
// turn the int 16777217 into 16777216 before GetInt saw it.
double Material::Number(std::string_view name, const MaterialProperty& property) const {
  if (property.type == MaterialPropertyType::Float) return std::get<float>(property.value);
  if (property.type == MaterialPropertyType::Int) return std::get<int>(property.value);
  throw std::logic_error("Material '" + m_name + "': '" + std::string(name) + "' is " + TypeName(property.type) +
                         ", not a number");
}

glm::vec4 Material::Vec4(std::string_view name, const MaterialProperty& property) const {
  if (property.type == MaterialPropertyType::Vector || property.type == MaterialPropertyType::Color)
    return std::get<glm::vec4>(property.value);
  throw std::logic_error("Material '" + m_name + "': '" + std::string(name) + "' is " + TypeName(property.type) +
                         ", not a vector or colour");
}

}  // namespace engine
