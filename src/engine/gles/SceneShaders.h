#pragma once
#include <string>

// The GLSL sources of the 3D view (see SceneRenderer).
namespace engine::shaders {

// Lit surfaces: flat normals, one directional light with a PCF-filtered
// shadow map, hemispheric ambient, a world-projected texture and the
// see-through cut-out around the player. Both sources are compiled with
// SHADOW_TAPS (4 or 1) and with TEXTURED, LIT and SEE_THROUGH defined or
// not (SurfaceSource): a surface pays only for what it shows, which counts
// where the rasteriser runs on the CPU and runs every branch.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform mat4 u_view;
uniform mat4 u_lightViewProjection;
out vec3 v_world;
out vec3 v_normal;
#ifdef LIT
// The light's projection is orthographic, so its coordinates are linear
// across a triangle: the point itself, and the push along the normal that
// keeps a surface from shadowing itself.
out vec3 v_light;
out vec3 v_lightPush;
#endif
#ifdef SEE_THROUGH
out float v_depth;
#endif
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = normalize(transpose(inverse(mat3(a_model))) * a_normal);
#ifdef LIT
  v_light = (u_lightViewProjection * world).xyz;
  v_lightPush = (u_lightViewProjection * vec4(v_normal * 0.04, 0.0)).xyz;
#endif
#ifdef SEE_THROUGH
  v_depth = -(u_view * world).z;
#endif
  gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* kSurfaceFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 v_world;
in vec3 v_normal;
#ifdef LIT
in vec3 v_light;
in vec3 v_lightPush;
#endif
#ifdef SEE_THROUGH
in float v_depth;
#endif
uniform vec4 u_color;
uniform vec3 u_emission;
uniform sampler2D u_texture;
uniform float u_premultiply;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowStrength;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec4 u_viewport;
// x, y: half the view's width and height in view units; z: cut-out radius; w: opacity inside.
uniform vec4 u_through;
// x, y: the player in normalised device coordinates; z: its distance from the camera.
uniform vec3 u_throughTarget;
out vec4 fragColor;

#ifdef LIT
float Shadow() {
  vec3 p = (gl_FrontFacing ? v_light + v_lightPush : v_light - v_lightPush) * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float depth = p.z - 0.0015;
#if SHADOW_TAPS == 1
  return texture(u_shadowMap, vec3(p.xy, depth));
#else
  // Each tap is a hardware-filtered comparison of 2 x 2 texels; four of them
  // soften the edge over about four texels.
  vec2 d = vec2(u_shadowTexel * 1.125);
  return 0.25 * (texture(u_shadowMap, vec3(p.xy - d, depth)) + texture(u_shadowMap, vec3(p.xy + d, depth)) +
                 texture(u_shadowMap, vec3(p.xy + vec2(d.x, -d.y), depth)) +
                 texture(u_shadowMap, vec3(p.xy + vec2(-d.x, d.y), depth)));
#endif
}
#endif

void main() {
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec4 albedo = u_color;
#ifdef TEXTURED
  vec3 a = abs(n);
  vec2 uv = a.y > a.x && a.y > a.z ? v_world.xz : (a.x > a.z ? v_world.zy : v_world.xy);
  albedo.rgb *= texture(u_texture, uv * 0.5).rgb;
#endif
  vec3 color = albedo.rgb;
#ifdef LIT
  float direct = max(dot(n, u_toLight), 0.0);
  float shadow = direct > 0.0 ? Shadow() : 0.0;
  vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
  color = albedo.rgb * (ambient + u_lightColor * direct * mix(1.0 - u_shadowStrength, 1.0, shadow));
#endif
  color += u_emission;
  float alpha = albedo.a;
#ifdef SEE_THROUGH
  vec2 ndc = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
  vec2 offset = (ndc - u_throughTarget.xy) * u_through.xy;
  float inside = 1.0 - smoothstep(u_through.z * 0.7, u_through.z, length(offset));
  if (v_depth < u_throughTarget.z - 0.4) alpha *= mix(1.0, u_through.w, inside);
#endif
  if (u_premultiply > 0.5) color *= alpha;
  fragColor = vec4(color, alpha);
}
)";

// Position and model matrix sit at the same locations as in the surface shader, so one instanced
// mesh layout can feed both. The normal at location 1 is not read.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 a_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * a_model * vec4(a_position, 1.0); }
)";

// The depth comes from gl_Position; the white output matters only where a colour target is
// attached and written.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Outlines: the mesh pushed out from the object's centre on screen by a
// number of pixels, drawn flat where the object's own mask is not. Its depth
// is that of the mesh u_depthPull nearer to the eye, so that a depth-tested
// shell still shows over the floor just in front of the object's foot.
inline constexpr const char* kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform vec2 u_viewportSize;
uniform float u_width;
uniform vec3 u_eye;
uniform float u_depthPull;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  vec4 clip = u_viewProjection * world;
  vec4 center = u_viewProjection * a_model * vec4(0.0, 0.0, 0.0, 1.0);
  vec2 dir = (clip.xy / clip.w - center.xy / center.w) * u_viewportSize;
  if (dot(dir, dir) > 1e-8) clip.xy += normalize(dir) / u_viewportSize * 2.0 * u_width * clip.w;
  if (u_depthPull > 0.0) {
    vec4 pulled = u_viewProjection * vec4(world.xyz + normalize(u_eye - world.xyz) * u_depthPull, 1.0);
    clip.z = pulled.z / pulled.w * clip.w;
  }
  gl_Position = clip;
}
)";

// Writes u_color as given, without multiplying by alpha, so the caller's colour has to suit the
// blend state in use.
inline constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
uniform vec4 u_color;
out vec4 fragColor;
void main() { fragColor = u_color; }
)";

// Lines, fans and particles: world-space vertices with their own colours;
// particles are round and soft.
inline constexpr const char* kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_corner;
uniform mat4 u_viewProjection;
out vec4 v_color;
out vec2 v_corner;
void main() {
  v_color = a_color;
  v_corner = a_corner;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The output is premultiplied and so needs a source blend factor of one. A round particle is full
// up to a corner length of 0.6, at half alpha at 0.8 and gone from 1.0, which empties the corners
// of its quad. With u_round at 0 the corner has no effect.
inline constexpr const char* kEffectFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_corner;
uniform float u_round;
out vec4 fragColor;
void main() {
  float alpha = v_color.a;
  if (u_round > 0.5) alpha *= 1.0 - smoothstep(0.6, 1.0, length(v_corner));
  fragColor = vec4(v_color.rgb * alpha, alpha);
}
)";

// What a surface program does beyond its colour and emission.
inline constexpr unsigned kTextured = 1, kLit = 2, kSeeThrough = 4, kSurfaceFeatureCombinations = 8;

// source (kSurfaceVertex or kSurfaceFragment) as compiled for features.
inline std::string SurfaceSource(const char* source, unsigned features, int shadowTaps) {
  std::string defines = "#version 300 es\n#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n";
  if (features & kTextured) defines += "#define TEXTURED\n";
  if (features & kLit) defines += "#define LIT\n";
  if (features & kSeeThrough) defines += "#define SEE_THROUGH\n";
  return defines + source;
}

}  // namespace engine::shaders
