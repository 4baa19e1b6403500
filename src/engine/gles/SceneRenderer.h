#pragma once
// SceneRenderer: draws the 3D view of a camera into a viewport of the current
// GLES 3 framebuffer (which needs depth and stencil bits).
//
// What it draws, each frame, from the active scene objects:
// - MeshRenderers and SkinnedMeshRenderers: their primitive mesh (see
//   PrimitiveMesh) once per material, in render-queue order: lower queues
//   first (a queue-1000 overlay hides under the mesh's main material, a
//   queue-3000 one shows over it); opaque queues (below 2500) grouped so that
//   a mesh shape with one material is one instanced draw call; queues from
//   2500 up sorted back to front. A renderer without materials is drawn white;
//   Custom meshes are not made here: they are reported once and not drawn.
// - Materials: "_Color" (or "_BaseColor"), the texture named in "_MainTex" or
//   "_BaseMap" (see ProceduralTexture), "_SrcBlend"/"_DstBlend" (the usual
//   blend factor numbers: 1 one, 0 zero, 5 source alpha, 10 one minus source
//   alpha...), "_ZWrite", "_Cull" (0 off, 1 front, 2 back, the default),
//   the keywords "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON" (alpha blending
//   when no blend factors are set) and "_EMISSION" with "_EmissionColor";
//   shader names containing "Unlit" are not lit.
// - See-through: while a material's "_WidthCamera" and "_HeightCamera" are
//   above 0, the parts of its surfaces nearer to the camera than the player
//   fade to "_ThroughOpacity".x inside a soft circle around the player on
//   screen, of radius "_SizeThrough" times the smaller of the two sizes over
//   2 (the sizes span the screen). Such materials are drawn after the other
//   opaque queues, blended. The player is the camera's see-through target
//   (Camera::SetSeeThroughTarget); without one nothing fades.
// - Light: the first enabled Light (else a warm default from above) with a
//   shadow map over the opaque geometry, and the settings' hemispheric
//   ambient.
// - Culling, which changes no pixel: meshes wholly outside the view are not
//   drawn, casters that cannot shade a lit surface in view are left out
//   of the shadow map (which still spans all of them), and only the part of
//   the map that the view's lookups can reach is drawn.
// - Outlines (in their colour, width in reference-canvas pixels and mode;
//   one shown only where its object is in view also shows over what lies
//   just in front of its foot, and lies under the see-through surfaces),
//   LineRenderers (camera-facing strips), FovCone fans and ParticleSystems
//   (soft round billboards that fade in the last fifth of their life).
//
// RenderApart draws one object tree alone, for pictures made away from the
// scene (see PictureRenderer).
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/gles/GlProgram.h"
#include "engine/gles/PrimitiveMesh.h"
#include "engine/gles/RenderStats.h"
#include "engine/gles/SceneShaders.h"

namespace engine {

class Camera;
class Component;
class FovCone;
class GameObject;
class LineRenderer;
class Material;
class Outline;
class ParticleSystem;
class Renderer;
class Transform;

struct SceneSettings {
  glm::vec3 skyColor{0.50f, 0.52f, 0.58f};
  glm::vec3 groundColor{0.34f, 0.30f, 0.28f};
  int shadowMapSize = 2048;
  // Shadow-map taps per lit pixel: 4 (soft edges), or 1 (harder edges at a
  // fraction of the cost, for a GPU emulated in software); 0: chosen by the GPU.
  int shadowTaps = 0;
};

class SceneRenderer {
 public:
  explicit SceneRenderer(SceneSettings settings = {});
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  SceneSettings& settings() { return m_settings; }

  // Clears the viewport (x, y, width, height in pixels) to the camera's
  // background and draws the view; adds its draw calls to stats.
  void Render(const Camera& camera, glm::ivec4 viewport, RenderStats& stats);
  // Draws only root's tree, as if root were active: the active flags below
  // it count, and the components' enabled flags. The viewport is cleared to
  // the camera's background with its alpha, and nothing is see-through.
  void RenderApart(const Camera& camera, const GameObject& root, glm::ivec4 viewport, RenderStats& stats);
  // What RenderApart draws of root's tree, in hierarchy order.
  static std::vector<Component*> DrawnApart(const GameObject& root);

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0;
    GLsizei vertexCount = 0;
  };
  struct MaterialState;
  struct Item;
  struct OutlineGroup;
  struct EffectVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 corner;
  };
  struct Frame;

  // One view of what m_frame->drawn holds, pass by pass.
  void Draw(const Camera& camera, const Transform* seeThroughTarget, float clearAlpha, glm::ivec4 viewport,
            RenderStats& stats);
  void Gather(const Camera& camera);
  void GatherLine(const LineRenderer& line);
  void GatherMesh(const Renderer& renderer);
  void GatherParticles(const ParticleSystem& system);
  void GatherFan(const FovCone& fan);
  void GatherOutline(const Outline& outline);
  void Cull();
  void Order();
  void DrawShadows(RenderStats& stats);
  void BeginView(const Camera& camera, const Transform* seeThroughTarget, float clearAlpha, glm::ivec4 viewport);
  void DrawSurfaces(std::size_t from, std::size_t to, RenderStats& stats);
  void DrawOutlines(glm::ivec4 viewport, bool inView, RenderStats& stats);
  void DrawEffects(RenderStats& stats);

  const GpuMesh& Mesh(const PrimitiveKey& key);
  GLuint Texture(const std::string& name);
  // The index of the material's state this frame, worked out at its first use.
  std::size_t StateOf(const Material& material);
  // The surface program with features in use, with this view's uniforms.
  GlProgram& Surface(unsigned features);
  void DrawInstanced(const GpuMesh& mesh, std::size_t firstInstance, std::size_t count, RenderStats& stats);
  void DrawEffectVertices(const std::vector<EffectVertex>& vertices, bool round, RenderStats& stats);

  SceneSettings m_settings;
  // The surface programs by their features (see SurfaceSource), made at first use.
  std::array<std::unique_ptr<GlProgram>, shaders::kSurfaceFeatureCombinations> m_surfaces;
  unsigned m_surfacesReady = 0;  // a bit for each program that has this view's uniforms
  std::unique_ptr<GlProgram> m_depth, m_outline, m_flat, m_effect;
  std::map<PrimitiveKey, GpuMesh> m_meshes;
  std::map<std::string, GLuint> m_textures;
  std::set<std::string> m_unknownMeshes;  // custom meshes already reported
  std::unique_ptr<Material> m_defaultMaterial;
  std::unique_ptr<Frame> m_frame;
  GLuint m_instanceBuffer = 0, m_effectBuffer = 0, m_effectVao = 0;
  GLuint m_shadowFramebuffer = 0, m_shadowTexture = 0;
  int m_shadowSize = 0;
};

}  // namespace engine
