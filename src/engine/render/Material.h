#pragma once
// Material: how a surface is drawn: a shader (by name), named shader
// properties, keywords and a render queue. Materials are shared: renderers
// hold std::shared_ptr<Material>, and a change to a shared material shows on
// every renderer that uses it (Renderer::material() gives a renderer a copy
// of its own).
//
// Properties are typed: float, int, vector, colour (RGBA, 0..1) or texture
// (a texture's name). The last setter of a name decides its type. Reading
// converts between float and int, and between vector and colour; a name that
// is not set reads as zero (an empty name for a texture); any other mismatch
// (a texture read as a number...) throws. Every material starts with "_Color"
// white, the main colour that color() reads.
//
// The render queue orders drawing: lower first. Opaque geometry is 2000,
// transparent surfaces 3000.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec4.hpp>

namespace engine {

enum class MaterialPropertyType { Float, Int, Vector, Color, Texture };

struct MaterialProperty {
  MaterialPropertyType type;
  std::variant<float, int, glm::vec4, std::string> value;  // Vector and Color both hold a glm::vec4
};

class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string shaderName = "Standard", std::string name = {});

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& shaderName() const { return m_shaderName; }
  void SetShaderName(std::string shaderName) { m_shaderName = std::move(shaderName); }

  glm::vec4 color() const { return GetColor("_Color"); }
  void SetColor(glm::vec4 color) { SetColor("_Color", color); }
  std::string mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetVector(std::string_view name, glm::vec4 value);
  void SetColor(std::string_view name, glm::vec4 value);
  void SetTexture(std::string_view name, std::string texture);
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  glm::vec4 GetColor(std::string_view name) const;
  std::string GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return m_properties.contains(name); }
  const std::map<std::string, MaterialProperty, std::less<>>& properties() const { return m_properties; }

  void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.contains(keyword); }
  const std::set<std::string, std::less<>>& keywords() const { return m_keywords; }

  int renderQueue() const { return m_renderQueue; }
  void SetRenderQueue(int queue) { m_renderQueue = queue; }

 private:
  void Set(std::string_view name, MaterialProperty property);
  const MaterialProperty* Find(std::string_view name) const;
  // The numeric value of a property (float or int); throws for other types.
  double Number(std::string_view name, const MaterialProperty& property) const;
  glm::vec4 Vec4(std::string_view name, const MaterialProperty& property) const;

  std::string m_shaderName;
  std::string m_name;
  std::map<std::string, MaterialProperty, std::less<>> m_properties;
  std::set<std::string, std::less<>> m_keywords;
  int m_renderQueue = kGeometryQueue;
};

}  // namespace engine
