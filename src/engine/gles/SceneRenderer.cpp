/*
 * Draws one view of a scene with OpenGL ES: shadow map, surfaces, outlines, then lines, fans and
 * particles. Render or RenderApart fills the frame's list of drawn components. Draw then turns it
 * into items, culls and sorts them, and uploads one buffer of instance matrices that the passes
 * index. The passes share the Frame and the GL state, so their order matters: the shadow pass
 * changes the viewport that BeginView then sets, and surface programs take their per-view uniforms
 * after BeginView. Meshes, textures and programs are built on first use and kept until the
 * renderer is destroyed, while a GL context must be current.
 */
#include "engine/gles/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/gles/ProceduralTexture.h"
#include "engine/gles/SceneShaders.h"
#include "engine/gles/ViewVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/FovCone.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// Mesa's llvmpipe and softpipe, and other rasterisers running on the CPU,
// where every shadow tap costs the frame.
bool SoftwareGl() {
  // The string is null when GL cannot answer; the renderer then counts as hardware and gets the
  // higher tap count.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string name = renderer;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (name.find(software) != std::string::npos) return true;
  return false;
}

// The first queue number drawn far to near, without batching or shadow casting; 2500 itself
// already belongs to it.
constexpr int kTransparentFrom = 2500;
// Outline widths are given for a viewport this many pixels wide and scale with the real width.
constexpr float kReferenceWidth = 1080;
// How far behind what is in front of it a depth-tested outline still shows:
// over the floor just in front of its object's foot, not through a wall.
constexpr float kOutlineDepthPull = 0.15f;
// Given as centre and half extents, so it runs from -0.5 to 0.5 on each axis. MeshMatrix scales it
// to the mesh's size, and the transformed box drives both the view and the shadow culling.
const Bounds kUnitBox{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};  // every primitive mesh fits in it

// A material's blend factor numbers ("_SrcBlend", "_DstBlend") and cull modes ("_Cull").
constexpr int kBlendZero = 0, kBlendOne = 1, kBlendSourceAlpha = 5, kBlendOneMinusSourceAlpha = 10;
constexpr int kCullOff = 0, kCullFront = 1, kCullBack = 2;

// After each pass of a debug build: a GL error names the pass that raised it.
void CheckGl([[maybe_unused]] const char* pass) {
#ifndef NDEBUG
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    Log::Error("renderer: GL error " + std::to_string(error) + " in the " + pass + " pass");
#endif
}

// Turns a material's factor number into the GL constant; 5 gives GL_SRC_ALPHA and 10 gives
// GL_ONE_MINUS_SRC_ALPHA. A number outside 0 to 10 falls back to GL_ONE.
GLenum BlendFactor(int factor) {
  switch (factor) {
    case kBlendZero:
      return GL_ZERO;
    case kBlendOne:
      return GL_ONE;
    case 2:
      return GL_DST_COLOR;
    case 3:
      return GL_SRC_COLOR;
    case 4:
      return GL_ONE_MINUS_DST_COLOR;
    case kBlendSourceAlpha:
      return GL_SRC_ALPHA;
    case 6:
      return GL_ONE_MINUS_SRC_COLOR;
    case 7:
      return GL_DST_ALPHA;
    case 8:
      return GL_ONE_MINUS_DST_ALPHA;
    case 9:
      return GL_SRC_ALPHA_SATURATE;
    case kBlendOneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

// What the frame's one walk over the scene collects.
bool IsDrawable(const Component& c) {
  return dynamic_cast<const Renderer*>(&c) || dynamic_cast<const ParticleSystem*>(&c) ||
         dynamic_cast<const FovCone*>(&c) || dynamic_cast<const Outline*>(&c) || dynamic_cast<const Light*>(&c);
}

// Appends what object's tree draws, in hierarchy order: the enabled drawable
// components of object and of its active children, leaving out what is
// marked for destruction.
void AppendDrawn(const GameObject& object, std::vector<Component*>& drawn) {
  // The cast to Behaviour is unchecked, so it must come after IsDrawable: a type added to that
  // list has to derive from Behaviour.
  for (const auto& component : object.components())
    if (IsDrawable(*component) && !component->IsMarkedForDestroy() &&
        static_cast<Behaviour*>(component.get())->enabled())
      drawn.push_back(component.get());
  // Active and destroy flags are tested on the children, not on the object passed in. A caller
  // that wants an inactive root left out must test it first, as Render does.
  for (Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (o.activeSelf() && !o.IsMarkedForDestroy()) AppendDrawn(o, drawn);
  }
}

// Null for a renderer that has no mesh, such as a line; callers skip it.
const MeshRef* MeshOf(const Renderer& renderer) {
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) return &mesh->mesh();
  if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return &skinned->mesh();
  return nullptr;
}

// Maps the unit mesh to the world: scaled to its size, moved to its centre, then placed by the
// object's transform. Sizes are made positive and at least 0.0001, so a zero size does not flatten
// the matrix, and a mirrored winding can come only from the transform. A plane has no thickness to
// scale, so its y stays 1.
glm::mat4 MeshMatrix(const Renderer& renderer, const MeshRef& mesh) {
  glm::vec3 size = glm::max(glm::abs(mesh.size), glm::vec3(1e-4f));
  if (mesh.shape == MeshShape::Plane) size.y = 1;
  return glm::scale(glm::translate(renderer.transform().localToWorldMatrix(), mesh.center), size);
}

// The low three bits of i choose the side on x, y and z: i = 5 gives +x, -y, +z.
std::array<glm::vec3, 8> Corners(const Bounds& box) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = box.center + box.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  return corners;
}

// A box in the light's view space, which looks down -z.
struct LightBox {
  // Starts inside out, so the first point sets both ends. With no points it stays that way and
  // CanShade is false for it, as caster or as receiver.
  glm::vec3 low{1e30f}, high{-1e30f};
  template <typename Points>
  LightBox(const glm::mat4& lightView, const Points& points) {
    for (glm::vec3 point : points) {
      const glm::vec3 p(lightView * glm::vec4(point, 1));
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  // Whether this box can shade a point of the receiver: across the light
  // within reach, and not wholly farther from the light than depthReach past it.
  bool CanShade(const LightBox& receiver, float reach, float depthReach) const {
    // Nearer to the light means a greater z here. With a receiver's low.z at -10 and a depthReach
    // of 0.05, a caster whose high.z is -10.04 stays, while one at -10.2 lies wholly behind and is
    // dropped.
    return low.x <= receiver.high.x + reach && receiver.low.x - reach <= high.x && low.y <= receiver.high.y + reach &&
           receiver.low.y - reach <= high.y && high.z >= receiver.low.z - depthReach;
  }
};

// Whether the matrix turns the mesh inside out, which reverses its winding.
bool Mirrors(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0; }

// Sets a uniform of the program in use, so Use must come first. GLM stores columns first, as GL
// expects, hence no transpose.
void SetMatrix(GLint location, const glm::mat4& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace

// A material's properties read once per view and turned into GL terms. Items hold its index, not a
// pointer, because the vector of slots may grow and move while gathering.
struct SceneRenderer::MaterialState {
  const Material* material = nullptr;
  glm::vec4 color{1};
  glm::vec3 emission{0};
  std::string texture;
  GLenum source = GL_ONE, destination = GL_ZERO;
  bool blended = false, zWrite = true, lit = true, premultiply = false;
  int cull = kCullBack;
  glm::vec4 through{0};  // half width, half height, radius, opacity; radius 0: off
  bool seeThrough() const { return through.z > 0; }
  // Chooses the surface program variant. The same number is the key in m_surfaces and the bit
  // position in m_surfacesReady, so it must stay below the number of bits in an unsigned.
  unsigned features() const {
    return (texture.empty() ? 0 : shaders::kTextured) | (lit ? shaders::kLit : 0) |
           (seeThrough() ? shaders::kSeeThrough : 0);
  }
};

// One mesh drawn with one material: a renderer with three materials gives three items with the
// same model and box.
struct SceneRenderer::Item {
  std::size_t order;  // as gathered: equal items keep it when sorted
  PrimitiveKey key;
  std::size_t material;  // in Frame::materials
  glm::mat4 model;
  Bounds box;  // around the mesh in the world
  int queue;
  // From the eye to the mesh's centre; it decides the order only in queues from 2500 up.
  float distance;
};

// Outlines that share colour, width and mode, drawn with one stencil value. Their shells therefore
// do not cross one another's objects, and touching objects get one common outline.
struct SceneRenderer::OutlineGroup {
  struct Part {
    PrimitiveKey key;
    glm::mat4 model;
    std::size_t order;
  };
  glm::vec4 color;
  float width;
  OutlineMode mode;
  std::vector<Part> parts;
};

// One view's work, pass by pass. It is kept from frame to frame: each pass
// empties what it fills and keeps the room, so a steady frame allocates
// nothing. Materials and outline groups are slots reused in place (the
// first materialCount and outlineCount are this frame's).
struct SceneRenderer::Frame {
  // The view.
  glm::vec3 eye{0}, cameraRight{0}, cameraUp{0};
  glm::mat4 view{1}, viewProjection{1};
  glm::ivec4 viewport{0};
  glm::vec3 throughTarget{0, 0, -1};  // the see-through target on screen (see the surface shader)
  // Gathered.
  std::vector<Component*> drawn;
  // Slots past materialCount hold stale states from earlier views and must not be read.
  std::vector<MaterialState> materials;
  std::size_t materialCount = 0;
  // Casters are copies taken before the view culling, so an object out of view can still throw its
  // shadow into it.
  std::vector<Item> items, casters;
  std::vector<OutlineGroup> outlines;
  std::size_t outlineCount = 0;
  std::vector<EffectVertex> flatEffects, particles;
  std::vector<glm::vec3> linePoints, lineSides;
  // The first light met in hierarchy order; later ones are ignored. Null means that Cull uses the
  // default direction, colour and shadow strength.
  const Light* light = nullptr;
  // The light and its view over the casters.
  glm::vec3 lightDirection{0}, lightColor{0};
  float shadowStrength = 0;
  bool shadows = false;
  glm::mat4 lightViewProjection{1};
  // The texels of the map that this view's lookups can reach (x, y, width,
  // height): the only ones drawn. The others keep what an earlier view left.
  glm::ivec4 shadowRegion{0};
  // Boxes of the lit items, in the light's view space, against which casters are tested.
  std::vector<LightBox> lit;
  std::vector<glm::vec3> corners;
  // The instance matrices, uploaded: the items, the casters, then the outlines' parts.
  std::vector<glm::mat4> instances;
  std::size_t casterBase = 0;
  // Where each outline group's matrices start in instances, indexed like outlines.
  std::vector<std::size_t> outlineBases;
  std::size_t firstSeeThrough = 0, firstSorted = 0;  // the first see-through item, the first of a sorted queue
};

SceneRenderer::SceneRenderer(SceneSettings settings)
    : m_settings(settings),
      m_defaultMaterial(std::make_unique<Material>("Standard", "Default")),
      m_frame(std::make_unique<Frame>()) {
  // Zero taps asks for a choice by renderer: 1 on the CPU, 4 otherwise. It must be settled here,
  // because Surface builds the number into the shader source.
  if (m_settings.shadowTaps == 0) m_settings.shadowTaps = SoftwareGl() ? 1 : 4;
  // These four programs are needed in one form and are compiled at once; the surface variants wait
  // until a material asks for them.
  m_depth = std::make_unique<GlProgram>("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment);
  m_outline = std::make_unique<GlProgram>("outline", shaders::kOutlineVertex, shaders::kFlatFragment);
  m_flat = std::make_unique<GlProgram>("outline mask", shaders::kDepthVertex, shaders::kFlatFragment);
  m_effect = std::make_unique<GlProgram>("effects", shaders::kEffectVertex, shaders::kEffectFragment);
  glGenBuffers(1, &m_instanceBuffer);
  glGenBuffers(1, &m_effectBuffer);
  glGenVertexArrays(1, &m_effectVao);
  // The vertex array records the buffer bound at each glVertexAttribPointer call, so the buffer is
  // bound first. DrawEffectVertices later refills that same buffer, and this layout stays valid.
  glBindVertexArray(m_effectVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_effectBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, corner)));
  glBindVertexArray(0);
}

// GL ignores the name 0 when deleting, so a shadow map that was never made needs no test.
SceneRenderer::~SceneRenderer() {
  for (auto& [key, mesh] : m_meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
  }
  for (auto& [name, texture] : m_textures) glDeleteTextures(1, &texture);
  glDeleteBuffers(1, &m_instanceBuffer);
  glDeleteBuffers(1, &m_effectBuffer);
  glDeleteVertexArrays(1, &m_effectVao);
  glDeleteFramebuffers(1, &m_shadowFramebuffer);
  glDeleteTextures(1, &m_shadowTexture);
}

// Finds the primitive's vertices on the GPU, or builds and uploads them on first use. Building
// leaves the new vertex buffer bound to GL_ARRAY_BUFFER, which is why DrawInstanced binds the
// instance buffer again.
const SceneRenderer::GpuMesh& SceneRenderer::Mesh(const PrimitiveKey& key) {
  if (auto found = m_meshes.find(key); found != m_meshes.end()) return found->second;
  const std::vector<MeshVertex> vertices = BuildPrimitive(key);
  GpuMesh mesh;
  mesh.vertexCount = static_cast<GLsizei>(vertices.size());
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  // A matrix attribute takes four locations, here 2 to 5, one column each. The divisor of 1
  // advances them per instance rather than per vertex. Their pointers are set in DrawInstanced,
  // because they depend on where a batch starts.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribDivisor(2 + column, 1);
  }
  glBindVertexArray(0);
  return m_meshes.emplace(key, mesh).first->second;
}

// Paints and uploads the named texture once, then returns it from the cache. A new texture is left
// bound on the active unit, so callers bind the result themselves rather than rely on that.
GLuint SceneRenderer::Texture(const std::string& name) {
  if (auto found = m_textures.find(name); found != m_textures.end()) return found->second;
  const SpriteImage image = PaintTexture(name);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // The minifying filter reads the mipmaps; without a full chain the texture would be incomplete
  // and sample as black.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return m_textures.emplace(name, texture).first->second;
}

// Returns the material's slot for this view, reading its properties only on the first request.
// Slots are reused from earlier views, so each field must be assigned here: one left out would
// keep another material's value.
std::size_t SceneRenderer::StateOf(const Material& m) {
  Frame& f = *m_frame;
  // Ends the slots filled for this view. The emplace_back below may invalidate it, so it is used
  // only for the search.
  const auto used = f.materials.begin() + static_cast<std::ptrdiff_t>(f.materialCount);
  if (auto found = std::find_if(f.materials.begin(), used, [&m](const MaterialState& s) { return s.material == &m; });
      found != used)
    return static_cast<std::size_t>(found - f.materials.begin());
  if (f.materialCount == f.materials.size()) f.materials.emplace_back();
  MaterialState& s = f.materials[f.materialCount];
  s.material = &m;
  // _BaseColor counts only where the material has no _Color.
  s.color = !m.HasProperty("_Color") && m.HasProperty("_BaseColor") ? m.GetColor("_BaseColor") : m.color();
  s.texture.clear();
  // _MainTex is tried first, and _BaseMap fills in when that gave no name.
  for (const char* name : {"_MainTex", "_BaseMap"}) {
    if (m.HasProperty(name) && s.texture.empty()) s.texture = m.GetTexture(name);
  }
  if (s.texture == "None-texture") s.texture.clear();
  const bool alphaBlend = m.IsKeywordEnabled("_ALPHABLEND_ON");
  s.premultiply = m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
  // Explicit factor numbers win over the keywords. Without them, _ALPHABLEND_ON gives 5 and 10,
  // _ALPHAPREMULTIPLY_ON alone gives 1 and 10, and neither keyword gives 1 and 0, which
  // overwrites.
  const int source = m.HasProperty("_SrcBlend") ? m.GetInt("_SrcBlend") : alphaBlend ? kBlendSourceAlpha : kBlendOne;
  const int destination = m.HasProperty("_DstBlend")    ? m.GetInt("_DstBlend")
                          : alphaBlend || s.premultiply ? kBlendOneMinusSourceAlpha
                                                        : kBlendZero;
  s.source = BlendFactor(source);
  s.destination = BlendFactor(destination);
  // Anything other than one and zero mixes with what lies behind. That turns blending on in
  // DrawSurfaces and keeps the item out of the shadow casters, whatever its queue.
  s.blended = !(source == kBlendOne && destination == kBlendZero);
  s.zWrite = m.HasProperty("_ZWrite") ? m.GetInt("_ZWrite") != 0 : true;
  s.cull = m.HasProperty("_Cull") ? m.GetInt("_Cull") : kCullBack;
  s.lit = m.shaderName().find("Unlit") == std::string::npos;
  s.emission = m.IsKeywordEnabled("_EMISSION") ? glm::vec3(m.GetColor("_EmissionColor")) : glm::vec3(0);
  // Cleared first, so a radius of 0 stands for off when a property is missing or not positive.
  s.through = glm::vec4(0);
  if (m.HasProperty("_WidthCamera") && m.HasProperty("_HeightCamera")) {
    const float width = m.GetFloat("_WidthCamera"), height = m.GetFloat("_HeightCamera");
    // The radius is a share of half the shorter side: a 1080 by 1920 camera with a size of 0.5
    // gives half sizes 540 and 960 and a radius of 0.5 * 1080 / 2 = 270.
    if (width > 0 && height > 0 && m.GetFloat("_SizeThrough") > 0)
      s.through = {width / 2, height / 2, m.GetFloat("_SizeThrough") * std::min(width, height) / 2,
                   m.GetVector("_ThroughOpacity").x};
  }
  return f.materialCount++;
}

// Puts the variant's program in use, compiling it on first need, and sends what stays the same
// through the view. Uniforms stay with their program, so once per view is enough. BeginView must
// have run before, since it sets the viewport and target read here and marks the programs as due.
GlProgram& SceneRenderer::Surface(unsigned features) {
  std::unique_ptr<GlProgram>& program = m_surfaces[features];
  if (!program)
    program =
        std::make_unique<GlProgram>("surface " + std::to_string(features),
                                    shaders::SurfaceSource(shaders::kSurfaceVertex, features, m_settings.shadowTaps),
                                    shaders::SurfaceSource(shaders::kSurfaceFragment, features, m_settings.shadowTaps));
  program->Use();
  // One bit per variant: features of 3 is tested with the mask 8. BeginView clears the bits, so
  // each variant used sends its uniforms again in the next view.
  if (m_surfacesReady & (1u << features)) return *program;
  m_surfacesReady |= 1u << features;
  const Frame& f = *m_frame;
  GlProgram& p = *program;
  SetMatrix(p.Uniform("u_viewProjection"), f.viewProjection);
  SetMatrix(p.Uniform("u_view"), f.view);
  SetMatrix(p.Uniform("u_lightViewProjection"), f.lightViewProjection);
  glUniform4f(p.Uniform("u_viewport"), static_cast<float>(f.viewport.x), static_cast<float>(f.viewport.y),
              static_cast<float>(f.viewport.z), static_cast<float>(f.viewport.w));
  // lightDirection points the way the light travels; the shader is given the way back to it.
  glUniform3fv(p.Uniform("u_toLight"), 1, glm::value_ptr(-f.lightDirection));
  glUniform3fv(p.Uniform("u_lightColor"), 1, glm::value_ptr(f.lightColor));
  glUniform3fv(p.Uniform("u_skyColor"), 1, glm::value_ptr(m_settings.skyColor));
  glUniform3fv(p.Uniform("u_groundColor"), 1, glm::value_ptr(m_settings.groundColor));
  glUniform3fv(p.Uniform("u_throughTarget"), 1, glm::value_ptr(f.throughTarget));
  // A view without shadows sends strength 0, because the map may then still hold depths from an
  // earlier view.
  glUniform1f(p.Uniform("u_shadowStrength"), f.shadows ? f.shadowStrength : 0.0f);
  glUniform1f(p.Uniform("u_shadowTexel"), m_shadowSize > 0 ? 1.0f / static_cast<float>(m_shadowSize) : 0.0f);
  // Texture units fixed by BeginView and DrawSurfaces: 1 for the shadow map, 0 for the material's
  // texture.
  glUniform1i(p.Uniform("u_shadowMap"), 1);
  glUniform1i(p.Uniform("u_texture"), 0);
  return p;
}

// Draws count copies of a mesh with the matrices from firstInstance on. The program and its
// uniforms must already be set.
void SceneRenderer::DrawInstanced(const GpuMesh& mesh, std::size_t firstInstance, std::size_t count,
                                  RenderStats& stats) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  // The draw call takes no first instance, so the matrix attributes are pointed at the batch
  // instead. At 64 bytes a matrix, instance 10 starts at byte 640 and its third column at 672.
  const std::size_t base = firstInstance * sizeof(glm::mat4);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
  glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(count));
  ++stats.drawCalls;
  // Counts triangles over all copies: a 36-vertex mesh drawn 5 times adds 60.
  stats.triangles += mesh.vertexCount / 3 * static_cast<int>(count);
}

// Uploads and draws one list of triangles. m_effect must be in use, since the uniform goes to the
// current program. Calling it twice in a frame is fine: GL finishes the first draw with the data
// it was issued with.
void SceneRenderer::DrawEffectVertices(const std::vector<EffectVertex>& vertices, bool round, RenderStats& stats) {
  if (vertices.empty()) return;
  glBindVertexArray(m_effectVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_effectBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glUniform1f(m_effect->Uniform("u_round"), round ? 1.0f : 0.0f);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(vertices.size() / 3);
}

// Collects the loaded scenes' drawable components and draws them with an opaque clear. Roots are
// tested here because AppendDrawn does not test the object it is given.
void SceneRenderer::Render(const Camera& camera, glm::ivec4 viewport, RenderStats& stats) {
  const double gatherStart = ThreadMilliseconds();
  std::vector<Component*>& drawn = m_frame->drawn;
  drawn.clear();
  Runtime::Current().ForEachLoadedScene([&drawn](const Scene& scene) {
    for (const GameObject* root : scene.roots())
      if (root->activeSelf() && !root->IsMarkedForDestroy()) AppendDrawn(*root, drawn);
  });
  // Only the walk is counted here; Draw adds the time for gathering, culling and ordering to the
  // same sum.
  stats.buildMilliseconds += ThreadMilliseconds() - gatherStart;
  Draw(camera, camera.seeThroughTarget(), 1, viewport, stats);
}

// Lists the components RenderApart would draw for this root, whether or not the root itself is
// active.
std::vector<Component*> SceneRenderer::DrawnApart(const GameObject& root) {
  std::vector<Component*> drawn;
  AppendDrawn(root, drawn);
  return drawn;
}

// Draws one object's tree by itself. A light outside the tree has no effect: if the tree has none,
// the default light is used. The clear keeps the background's alpha, and there is no see-through
// target.
void SceneRenderer::RenderApart(const Camera& camera, const GameObject& root, glm::ivec4 viewport, RenderStats& stats) {
  m_frame->drawn.clear();
  AppendDrawn(root, m_frame->drawn);
  Draw(camera, nullptr, camera.backgroundColor().a, viewport, stats);
}

void SceneRenderer::Draw(const Camera& camera, const Transform* seeThroughTarget, float clearAlpha, glm::ivec4 viewport,
                         RenderStats& stats) {
  const double buildStart = ThreadMilliseconds();
  // The order is fixed: Cull needs the gathered items and materials, and Order lays out the
  // matrices by the items, casters and outline parts that remain.
  Gather(camera);
  Cull();
  Order();
  stats.buildMilliseconds += ThreadMilliseconds() - buildStart;
  const std::vector<glm::mat4>& instances = m_frame->instances;
  // One upload serves the passes below. They find their matrices by offset, so the instances must
  // not change until the view is drawn.
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::mat4)), instances.data(),
               GL_STREAM_DRAW);

  // Comes before BeginView because it sets its own viewport and scissor and leaves the scissor
  // test off.
  DrawShadows(stats);
  BeginView(camera, seeThroughTarget, clearAlpha, viewport);
  DrawSurfaces(0, m_frame->firstSeeThrough, stats);
  CheckGl("opaque");
  // Outlines shown only where their object is in view go under the
  // see-through surfaces, which fade them with what they outline.
  DrawOutlines(viewport, true, stats);
  DrawSurfaces(m_frame->firstSeeThrough, m_frame->firstSorted, stats);
  CheckGl("see-through");
  // The remaining modes go over the see-through surfaces, so these do not fade them, but under the
  // transparent ones.
  DrawOutlines(viewport, false, stats);
  DrawSurfaces(m_frame->firstSorted, m_frame->items.size(), stats);
  CheckGl("transparent");
  DrawEffects(stats);
  // Later code gets default state back. The depth mask matters most: glClear leaves the depth
  // buffer alone while it is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

// Gathering: what the drawn components show, in the world.

void SceneRenderer::Gather(const Camera& camera) {
  // Expects drawn to be filled by the caller. Resetting the counts instead of clearing the vectors
  // keeps the room held by the slots' strings and part lists.
  Frame& f = *m_frame;
  f.materialCount = 0;
  f.outlineCount = 0;
  f.items.clear();
  f.flatEffects.clear();
  f.particles.clear();
  f.light = nullptr;
  f.eye = camera.transform().position();
  f.view = camera.worldToCameraMatrix();
  f.viewProjection = camera.projectionMatrix() * f.view;
  f.cameraRight = camera.transform().right();
  f.cameraUp = camera.transform().up();
  for (const Component* component : f.drawn) {
    // A line is itself a Renderer, so it must be tested first; GatherMesh would find no mesh on it
    // and drop it. What fails every test is a light, the one kind left in IsDrawable, hence the
    // unchecked cast at the end.
    if (auto* line = dynamic_cast<const LineRenderer*>(component))
      GatherLine(*line);
    else if (auto* renderer = dynamic_cast<const Renderer*>(component))
      GatherMesh(*renderer);
    else if (auto* system = dynamic_cast<const ParticleSystem*>(component))
      GatherParticles(*system);
    else if (auto* fan = dynamic_cast<const FovCone*>(component))
      GatherFan(*fan);
    else if (auto* outline = dynamic_cast<const Outline*>(component))
      GatherOutline(*outline);
    else if (!f.light)
      f.light = static_cast<const Light*>(component);
  }
}

// A camera-facing strip along the points.
void SceneRenderer::GatherLine(const LineRenderer& line) {
  Frame& f = *m_frame;
  const glm::mat4 toWorld = line.useWorldSpace() ? glm::mat4(1) : line.transform().localToWorldMatrix();
  std::vector<glm::vec3>& world = f.linePoints;
  std::vector<glm::vec3>& sides = f.lineSides;
  world.clear();
  sides.clear();
  for (glm::vec3 p : line.positions()) world.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
  for (std::size_t i = 0; i < world.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, clamped at the ends.
    // For three points these are 1 - 0, 2 - 0 and 2 - 1, so the bend at the middle is shared by
    // both segments.
    const glm::vec3 along = world[std::min(i + 1, world.size() - 1)] - world[i > 0 ? i - 1 : 0];
    glm::vec3 side = glm::cross(along, f.eye - world[i]);
    // The cross product vanishes when the line points at the eye or neighbouring points coincide.
    // Normalizing it would give NaN, so the camera's right stands in.
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : f.cameraRight;
    sides.push_back(side * line.width() * 0.5f);
  }
  const glm::vec4 color = line.color();
  // Written as i + 1 < size because size - 1 would wrap round for an empty line. Fewer than two
  // points draw nothing.
  for (std::size_t i = 0; i + 1 < world.size(); ++i) {
    // Neighbouring quads use the same side vector at their common point, so the strip has no gaps
    // at bends. The corner stays zero, as this list is drawn with u_round off.
    const EffectVertex a{world[i] - sides[i], color, {}}, b{world[i] + sides[i], color, {}},
        c{world[i + 1] + sides[i + 1], color, {}}, d{world[i + 1] - sides[i + 1], color, {}};
    f.flatEffects.insert(f.flatEffects.end(), {a, b, c, a, c, d});
  }
}

// The mesh once per material.
void SceneRenderer::GatherMesh(const Renderer& renderer) {
  const MeshRef* mesh = MeshOf(renderer);
  if (!mesh) return;
  if (mesh->shape == MeshShape::Custom) {
    // insert reports whether the name was new, so a missing mesh is logged once and not in each
    // frame.
    if (m_unknownMeshes.insert(mesh->name).second)
      Log::Warning("renderer: no mesh named '" + mesh->name + "'; its renderers are not drawn");
    return;
  }
  Frame& f = *m_frame;
  const PrimitiveKey key = PrimitiveKeyFor(*mesh);
  const glm::mat4 model = MeshMatrix(renderer, *mesh);
  const Bounds box = kUnitBox.Transformed(model);
  // The model's last column is the mesh's centre in the world, not the object's origin: MeshMatrix
  // has already applied the offset.
  const float distance = glm::distance(f.eye, glm::vec3(model[3]));
  const auto& materials = renderer.sharedMaterials();
  // A renderer without materials is still drawn, with the default one. The size read before the
  // push becomes the item's order.
  if (materials.empty())
    f.items.push_back(
        {f.items.size(), key, StateOf(*m_defaultMaterial), model, box, Material::kGeometryQueue, distance});
  for (const auto& material : materials)
    f.items.push_back({f.items.size(), key, StateOf(*material), model, box, material->renderQueue(), distance});
}

// Soft round billboards, fading in the last fifth of their life.
void SceneRenderer::GatherParticles(const ParticleSystem& system) {
  Frame& f = *m_frame;
  const glm::mat4 toWorld = system.transform().localToWorldMatrix();
  for (const Particle& p : system.particles()) {
    const glm::vec3 center = glm::vec3(toWorld * glm::vec4(p.position, 1));
    // A lifetime of zero or less counts as used up, which gives full transparency and avoids the
    // division.
    const float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
    glm::vec4 color = p.color;
    // Full alpha up to 80% of the life, then a straight fall: at 90% the factor is (1 - 0.9) * 5 =
    // 0.5.
    color.a *= std::clamp((1 - life) * 5, 0.0f, 1.0f);
    const glm::vec3 r = f.cameraRight * p.size * 0.5f, u = f.cameraUp * p.size * 0.5f;
    // Built on the camera's right and up, so the quad faces the view however its system is turned.
    // The corners run from -1 to 1, which gives the round shape its distance from the centre.
    const EffectVertex a{center - r - u, color, {-1, -1}}, b{center + r - u, color, {1, -1}},
        c{center + r + u, color, {1, 1}}, d{center - r + u, color, {-1, 1}};
    f.particles.insert(f.particles.end(), {a, b, c, a, c, d});
  }
}

// A fan from the origin, fading towards the rim.
void SceneRenderer::GatherFan(const FovCone& fan) {
  Frame& f = *m_frame;
  const glm::mat4 toWorld = fan.transform().localToWorldMatrix();
  const glm::vec4 center = fan.color();
  // The same colour at 35% of the centre's alpha; interpolation across each triangle makes the
  // fade.
  const glm::vec4 rim{glm::vec3(center), center.a * 0.35f};
  auto world = [&toWorld](glm::vec3 p) { return glm::vec3(toWorld * glm::vec4(p, 1)); };
  const glm::vec3 origin = world({0, 0, 0});
  // Arc points 0 to segments are asked for, one more than there are triangles, so neighbours share
  // an edge.
  for (int i = 0; i < fan.segments(); ++i)
    f.flatEffects.insert(
        f.flatEffects.end(),
        {{origin, center, {}}, {world(fan.ArcPoint(i)), rim, {}}, {world(fan.ArcPoint(i + 1)), rim, {}}});
}

// The outline's meshes, with those of the same colour, width and mode.
void SceneRenderer::GatherOutline(const Outline& outline) {
  if (outline.color().a <= 0 || outline.width() <= 0) return;
  Frame& f = *m_frame;
  const auto used = f.outlines.begin() + static_cast<std::ptrdiff_t>(f.outlineCount);
  // Matching is exact, so widths that differ slightly make separate groups.
  auto group = std::find_if(f.outlines.begin(), used, [&outline](const OutlineGroup& g) {
    return g.color == outline.color() && g.width == outline.width() && g.mode == outline.mode();
  });
  if (group == used) {
    // Growing the vector invalidates the iterators, so group is taken again from begin rather than
    // from the search.
    if (f.outlineCount == f.outlines.size()) f.outlines.emplace_back();
    group = f.outlines.begin() + static_cast<std::ptrdiff_t>(f.outlineCount++);
    group->color = outline.color();
    group->width = outline.width();
    group->mode = outline.mode();
    group->parts.clear();
  }
  for (const Ref<Renderer>& handle : outline.renderers()) {
    // These renderers come by handle, not from the scene walk, so their being gone, disabled or
    // inactive has to be checked here.
    const Renderer* renderer = handle.get();
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    // Meshes without a primitive shape are left out, since Mesh could not build them.
    if (const MeshRef* mesh = MeshOf(*renderer); mesh && mesh->shape != MeshShape::Custom)
      group->parts.push_back({PrimitiveKeyFor(*mesh), MeshMatrix(*renderer, *mesh), group->parts.size()});
  }
}

// Culling: what lies wholly outside the view is not drawn; the shadow
// casters are all of the opaque geometry, seen or not, less those that cannot
// shade a lit surface in view.
void SceneRenderer::Cull() {
  Frame& f = *m_frame;
  f.casters.clear();
  glm::vec3 low(1e30f), high(-1e30f);
  for (const Item& item : f.items) {
    // Casters have a queue from kGeometryQueue up to, but not including, 2500, and do not blend. A
    // see-through material that does not blend still casts its full shadow.
    if (item.queue >= kTransparentFrom || f.materials[item.material].blended || item.queue < Material::kGeometryQueue)
      continue;
    f.casters.push_back(item);
    low = glm::min(low, item.box.min());
    high = glm::max(high, item.box.max());
  }
  const ViewVolume seen(f.viewProjection);
  // Must follow the caster loop, which needs the items outside the view as well.
  std::erase_if(f.items, [&seen](const Item& item) { return !seen.Touches(item.box); });

  const Light* light = f.light;
  f.lightDirection = light ? light->transform().forward() : glm::normalize(glm::vec3(-0.35f, -1.0f, 0.55f));
  f.lightColor = light ? light->color() * light->intensity() : Light::kDefaultColor * Light::kDefaultIntensity;
  // Without a light in the scene the default one casts shadows too.
  f.shadows = (!light || light->shadows()) && !f.casters.empty();
  f.shadowStrength = light ? light->shadowStrength() : Light::kDefaultShadowStrength;
  f.lightViewProjection = glm::mat4(1);
  if (f.shadows) {
    // The middle of the casters' box is what the light looks at, from two radii back. The radius
    // is at least 0.5, so a tiny or flat scene does not put the light's eye on its target.
    const glm::vec3 center = (low + high) * 0.5f;
    const float radius = std::max(glm::length(high - low) * 0.5f, 0.5f);
    // lookAt needs an up that is not parallel to the view, so a nearly vertical light uses z
    // instead of y.
    const glm::vec3 up = std::abs(f.lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(center - f.lightDirection * radius * 2.0f, center, up);
    const LightBox all(lightView, Corners(Bounds::FromMinMax(low, high)));
    const glm::vec3 lo = all.low, hi = all.high;
    // The view looks down -z, so near and far are the negated high and low z, each with a margin
    // of 1: casters from z = -12 to -4 give near 3 and far 13. The half unit at each side adds the
    // 1 to the widths used below.
    f.lightViewProjection =
        glm::ortho(lo.x - 0.5f, hi.x + 0.5f, lo.y - 0.5f, hi.y + 0.5f, -hi.z - 1.0f, -lo.z + 1.0f) * lightView;

    // The map still spans all the casters, so what is looked up in it keeps
    // its texels and the comparisons their outcome. A lookup reaches 1.5
    // texels for the filter and one for the bilinear taps around its point,
    // which is pushed 0.04 along the normal and compared 0.0015 of the depth
    // range nearer; the polygon offset only pushes casters away.
    f.lit.clear();
    for (const Item& item : f.items)
      if (f.materials[item.material].lit) {
        // The corners are a scratch list: LightBox takes only their extremes, so the next item can
        // reuse it.
        seen.CornersWithin(item.box, f.corners);
        f.lit.emplace_back(lightView, f.corners);
      }
    // Two and a half texels are rounded up to 3. Casters 19 units wide make a map of 20; at 2048
    // texels the reach is 0.04 + 3 * 20 / 2048, about 0.069.
    const float reach =
        0.04f + 3 * std::max(hi.x - lo.x + 1, hi.y - lo.y + 1) / static_cast<float>(m_settings.shadowMapSize);
    // Covers the push along the normal and the comparison offset. The 2 is the near and far
    // margin: casters 8 deep give 0.05 + 0.0015 * 10 = 0.065.
    const float depthReach = 0.05f + 0.0015f * (hi.z - lo.z + 2);
    // Runs after the projection is fixed, so leaving casters out does not shift the map's texels.
    // With no lit item in view every caster goes.
    std::erase_if(f.casters, [&](const Item& caster) {
      const LightBox shadow(lightView, Corners(caster.box));
      return std::none_of(f.lit.begin(), f.lit.end(),
                          [&](const LightBox& receiver) { return shadow.CanShade(receiver, reach, depthReach); });
    });
    glm::vec2 low2(1e30f), high2(-1e30f);
    // Joins the receivers' boxes, each widened by the reach, into the rectangle of the map that
    // lookups can touch.
    for (const LightBox& receiver : f.lit) {
      low2 = glm::min(low2, glm::vec2(receiver.low) - reach);
      high2 = glm::max(high2, glm::vec2(receiver.high) + reach);
    }
    // Light view units to texels, as the projection above maps them.
    const glm::vec2 origin(lo.x - 0.5f, lo.y - 0.5f), span(hi.x - lo.x + 1, hi.y - lo.y + 1);
    const float size = static_cast<float>(m_settings.shadowMapSize);
    // From units to texels, one texel wider against rounding and kept inside the map. With origin
    // -10, span 20 and 2048 texels, low -5 gives 512 - 1 = 511 and high 5 gives 1536 + 1 = 1537,
    // so 1026 texels are drawn.
    const glm::ivec2 first =
        glm::clamp(glm::ivec2(glm::floor((low2 - origin) / span * size)) - 1, 0, m_settings.shadowMapSize);
    const glm::ivec2 last =
        glm::clamp(glm::ivec2(glm::ceil((high2 - origin) / span * size)) + 1, 0, m_settings.shadowMapSize);
    // With nothing lit in view the region is empty, and the scissor then stops both the clear and
    // the draws.
    f.shadowRegion = f.lit.empty() ? glm::ivec4(0) : glm::ivec4(first, glm::max(last - first, 0));
  }
}

// Ordering: opaque queues batch by material and mesh, see-through materials
// after them; from 2500 up, far to near. Then the instance matrices.
void SceneRenderer::Order() {
  Frame& f = *m_frame;
  // std::sort with the order gathered last: stable, without the buffer std::stable_sort takes.
  std::sort(f.casters.begin(), f.casters.end(), [](const Item& a, const Item& b) {
    // Mirrored casters are kept apart because they need the other winding. DrawShadows merges only
    // neighbours, so equal meshes must lie side by side.
    return std::tuple(Mirrors(a.model), a.key, a.order) < std::tuple(Mirrors(b.model), b.key, b.order);
  });
  std::sort(f.items.begin(), f.items.end(), [&f](const Item& a, const Item& b) {
    const bool aSorted = a.queue >= kTransparentFrom, bSorted = b.queue >= kTransparentFrom;
    // Items in queues below 2500 come first.
    if (aSorted != bSorted) return bSorted;
    if (aSorted) {
      if (a.queue != b.queue) return a.queue < b.queue;
      // The queue number outranks the distance: 3000 is drawn before 3100 even when nearer. At
      // equal distance the gathering order decides, so the result does not flicker between frames.
      return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    }
    // False sorts before true, so see-through items end up last of the opaque queues. Material
    // goes before mesh, and equal pairs become the runs that DrawSurfaces draws in one call.
    return std::tuple(f.materials[a.material].seeThrough(), a.queue, a.material, a.key, a.order) <
           std::tuple(f.materials[b.material].seeThrough(), b.queue, b.material, b.key, b.order);
  });
  // Gives the item count when nothing matches, which makes the range that starts there empty.
  const auto firstOf = [&f](auto matches) {
    return static_cast<std::size_t>(std::find_if(f.items.begin(), f.items.end(), matches) - f.items.begin());
  };
  f.firstSorted = firstOf([](const Item& item) { return item.queue >= kTransparentFrom; });
  // A see-through material may occur only in a sorted queue, past firstSorted; the smaller index
  // then makes the see-through range empty instead of reversed.
  f.firstSeeThrough =
      std::min(f.firstSorted, firstOf([&f](const Item& item) { return f.materials[item.material].seeThrough(); }));

  // The layout must follow the sorted lists exactly, since the passes use list positions as
  // instance numbers. With 5 items and 3 casters, casterBase is 5 and the first outline group
  // starts at 8.
  f.instances.clear();
  for (const Item& item : f.items) f.instances.push_back(item.model);
  f.casterBase = f.instances.size();
  for (const Item& caster : f.casters) f.instances.push_back(caster.model);
  f.outlineBases.clear();
  for (std::size_t g = 0; g < f.outlineCount; ++g) {
    auto& parts = f.outlines[g].parts;
    // Puts equal meshes side by side for the batches in DrawOutlines.
    std::sort(parts.begin(), parts.end(), [](const OutlineGroup::Part& a, const OutlineGroup::Part& b) {
      return std::tie(a.key, a.order) < std::tie(b.key, b.order);
    });
    f.outlineBases.push_back(f.instances.size());
    for (const auto& part : parts) f.instances.push_back(part.model);
  }
}

// The shadow map over the casters. It is made by the first view, shadowed or
// not: WebGL draws nothing while a shadow sampler has no depth texture.
void SceneRenderer::DrawShadows(RenderStats& stats) {
  const Frame& f = *m_frame;
  if (!f.shadows && m_shadowSize == m_settings.shadowMapSize) return;
  // The view may be going to a framebuffer other than the default, so the current one is
  // remembered and bound again at the end.
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  if (m_shadowSize != m_settings.shadowMapSize) {
    m_shadowSize = m_settings.shadowMapSize;
    // A change of size gives the same texture new storage; the name and the framebuffer are made
    // once.
    if (!m_shadowTexture) glGenTextures(1, &m_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    // 16 bits resolve a room's depth far finer than the lookups' offsets, in
    // half the memory of 24 (kept in 32): 8 MB, not 16, at 2048².
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, m_shadowSize, m_shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup then returns the outcome of comparing a depth with the map, 1 where it is not
    // farther than the stored one. With linear filtering, neighbouring outcomes are blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!m_shadowFramebuffer) glGenFramebuffers(1, &m_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    // The framebuffer has depth alone, so colour output and reading are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindTexture(GL_TEXTURE_2D, 0);  // a colour sampler on this unit must not meet the depth texture
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
  glViewport(0, 0, m_shadowSize, m_shadowSize);
  glEnable(GL_SCISSOR_TEST);
  // The scissor bounds the clear as well as the draws, so texels outside the region are left
  // alone. A view without shadows comes here only for a new map and clears it whole.
  if (f.shadows)
    glScissor(f.shadowRegion.x, f.shadowRegion.y, f.shadowRegion.z, f.shadowRegion.w);
  else
    glScissor(0, 0, m_shadowSize, m_shadowSize);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on steep faces, so that surfaces do not
  // shadow themselves.
  glPolygonOffset(1.5f, 3.0f);
  glClear(GL_DEPTH_BUFFER_BIT);
  m_depth->Use();
  SetMatrix(m_depth->Uniform("u_viewProjection"), f.lightViewProjection);
  // A closed mesh's faces turned away from the light lie behind its own
  // front faces: culling them leaves the map as it was, at half the fill.
  glCullFace(GL_BACK);
  for (std::size_t i = 0; i < f.casters.size();) {
    const Item& first = f.casters[i];
    const bool mirrored = Mirrors(first.model);
    std::size_t end = i + 1;
    // Extends the run while both mesh and winding match, as the sort in Order arranged; either
    // change needs another draw.
    while (end < f.casters.size() && f.casters[end].key == first.key && Mirrors(f.casters[end].model) == mirrored)
      ++end;
    // A plane is a single open sheet with no far side to stand in for it, so it casts whichever
    // way it faces.
    if (first.key.shape == MeshShape::Plane)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    // A mirrored matrix reverses the winding, and without the switch the faces towards the light
    // would be culled.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    DrawInstanced(Mesh(first.key), f.casterBase + i, end - i, stats);
    i = end;
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
  CheckGl("shadow");
}

// Clears the viewport and binds the shadow map for the surfaces.
void SceneRenderer::BeginView(const Camera& camera, const Transform* seeThroughTarget, float clearAlpha,
                              glm::ivec4 viewport) {
  Frame& f = *m_frame;
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport but obeys the scissor, so this keeps the rest of the framebuffer
  // intact.
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  const glm::vec4 background = camera.backgroundColor();
  glClearColor(background.r, background.g, background.b, clearAlpha);
  // Clearing obeys the write masks as well, so depth and stencil writes must be on before it.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the world's axes are left-handed: the view's z flip mirrors the winding

  // The see-through target on screen.
  glm::vec3 through(0, 0, -1);
  if (seeThroughTarget) {
    // Aims 0.8 units above the target's position.
    const glm::vec3 p = seeThroughTarget->position() + glm::vec3(0, 0.8f, 0);
    const glm::vec4 clip = f.viewProjection * glm::vec4(p, 1);
    // Screen position from -1 to 1, and the distance in front of the eye as z, since the view
    // looks down -z. A target behind the eye would project to a false place, so the negative
    // distance set above remains, as it does with no target.
    if (clip.w > 0) through = {clip.x / clip.w, clip.y / clip.w, -(f.view * glm::vec4(p, 1)).z};
  }

  f.viewport = viewport;
  f.throughTarget = through;
  // The matrices, light and target have changed, so each program must receive them again on its
  // next use.
  m_surfacesReady = 0;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
  // Back to unit 0, where DrawSurfaces and Texture bind without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
}

// Items from to to: a batch per run of the same mesh and material in an
// opaque queue, one draw per item above.
void SceneRenderer::DrawSurfaces(std::size_t from, std::size_t to, RenderStats& stats) {
  const Frame& f = *m_frame;
  const std::vector<Item>& items = f.items;
  for (std::size_t i = from; i < to;) {
    std::size_t end = i + 1;
    // Items in sorted queues stay single, because merging them is not part of their far-to-near
    // order.
    const bool batch = items[i].queue < kTransparentFrom;
    while (batch && end < to && items[end].material == items[i].material && items[end].key == items[i].key &&
           items[end].queue == items[i].queue)
      ++end;
    const MaterialState& m = f.materials[items[i].material];
    // A see-through material needs blending for its opacity even if its own factors overwrite; it
    // then uses plain alpha blending.
    const bool blend = m.blended || m.seeThrough();
    if (blend) {
      glEnable(GL_BLEND);
      if (m.blended)
        glBlendFunc(m.source, m.destination);
      else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    glDepthMask(m.zWrite ? GL_TRUE : GL_FALSE);
    if (m.cull == kCullOff)
      glDisable(GL_CULL_FACE);
    else {
      glEnable(GL_CULL_FACE);
      glCullFace(m.cull == kCullFront ? GL_FRONT : GL_BACK);
    }
    // Puts the program in use, so the uniforms below must come after it.
    GlProgram& surface = Surface(m.features());
    glUniform4fv(surface.Uniform("u_color"), 1, glm::value_ptr(m.color));
    glUniform3fv(surface.Uniform("u_emission"), 1, glm::value_ptr(m.emission));
    glUniform1f(surface.Uniform("u_premultiply"), m.premultiply ? 1.0f : 0.0f);
    glUniform4fv(surface.Uniform("u_through"), 1, glm::value_ptr(m.through));
    if (!m.texture.empty()) glBindTexture(GL_TEXTURE_2D, Texture(m.texture));
    // The items' matrices come first in the buffer, so an item's index is also its instance
    // number.
    DrawInstanced(Mesh(items[i].key), i, end - i, stats);
    i = end;
  }
}

// Outlines, those shown only where their object is in view or the others:
// the objects' mask in the stencil, then the grown shell around it.
void SceneRenderer::DrawOutlines(glm::ivec4 viewport, bool inView, RenderStats& stats) {
  const Frame& f = *m_frame;
  const auto drawn = [inView](const OutlineGroup& group) { return (group.mode == OutlineMode::VisibleOnly) == inView; };
  const auto used = f.outlines.begin() + static_cast<std::ptrdiff_t>(f.outlineCount);
  // Leaves before the state is touched when no group belongs to this call.
  if (std::none_of(f.outlines.begin(), used, drawn)) return;
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  // Scales widths to the real viewport: at 1440 pixels wide, a width of 3 becomes 3 * 1440 / 1080
  // = 4 pixels.
  const float pixels = static_cast<float>(viewport.z) / kReferenceWidth;
  for (std::size_t g = 0; g < f.outlineCount; ++g) {
    const OutlineGroup& group = f.outlines[g];
    if (!drawn(group)) continue;
    // Runs from 1 to 255 and so never equals the cleared 0. A value of its own lets one group's
    // shell cross another's mask; numbers repeat from the 256th group on.
    const GLint reference = static_cast<GLint>(g % 255 + 1);
    // Draws the group's meshes, a batch per run of equal ones, with the program in use. It serves
    // both the mask and the shell, so they cover the same parts.
    auto drawParts = [&] {
      for (std::size_t i = 0; i < group.parts.size();) {
        std::size_t end = i + 1;
        while (end < group.parts.size() && group.parts[end].key == group.parts[i].key) ++end;
        DrawInstanced(Mesh(group.parts[i].key), f.outlineBases[g] + i, end - i, stats);
        i = end;
      }
    };
    m_flat->Use();
    SetMatrix(m_flat->Uniform("u_viewProjection"), f.viewProjection);
    // The mask writes the stencil alone. With the depth test off it also covers hidden parts of
    // the objects, so the shell stays off their whole silhouette.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, reference, 0xFF);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    drawParts();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_outline->Use();
    SetMatrix(m_outline->Uniform("u_viewProjection"), f.viewProjection);
    glUniform2f(m_outline->Uniform("u_viewportSize"), static_cast<float>(viewport.z), static_cast<float>(viewport.w));
    glUniform1f(m_outline->Uniform("u_width"), group.width * pixels);
    glUniform4fv(m_outline->Uniform("u_color"), 1, glm::value_ptr(group.color));
    glUniform3fv(m_outline->Uniform("u_eye"), 1, glm::value_ptr(f.eye));
    // The pull applies only to the two depth-tested kinds of outline; mode All ignores depth.
    glUniform1f(m_outline->Uniform("u_depthPull"), group.mode == OutlineMode::All ? 0.0f : kOutlineDepthPull);
    if (group.color.a < 1) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // VisibleOnly passes where the shell is not behind the scene's depth, and the other tested
    // mode where it is. All leaves the depth test off from the mask step.
    if (group.mode != OutlineMode::All) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(group.mode == OutlineMode::VisibleOnly ? GL_LEQUAL : GL_GREATER);
    }
    // The shell passes only outside this group's mask, which leaves a rim around the objects. The
    // stencil is kept, so overlapping shells do not change it.
    glStencilFunc(GL_NOTEQUAL, reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawParts();
    // Restores what the next group and pass expect. Depth writes stay off; DrawSurfaces sets them
    // per batch and Draw turns them on at the end.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  }
  glDisable(GL_STENCIL_TEST);
  CheckGl("outline");
}

// Lines, fans and particles over the surfaces.
void SceneRenderer::DrawEffects(RenderStats& stats) {
  const Frame& f = *m_frame;
  if (f.flatEffects.empty() && f.particles.empty()) return;
  m_effect->Use();
  SetMatrix(m_effect->Uniform("u_viewProjection"), f.viewProjection);
  glEnable(GL_BLEND);
  // The shader's colour is added as it is, and what lies behind is dimmed by its alpha, so the
  // colour has to arrive already multiplied by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Surfaces still hide effects through the depth test, but effects do not hide one another, since
  // neither list is sorted by distance.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Particles come second and so lie over lines and fans, whatever their distance.
  DrawEffectVertices(f.flatEffects, false, stats);
  DrawEffectVertices(f.particles, true, stats);
  CheckGl("effects");
}

}  // namespace engine
