#pragma once
// Math conventions of the game world: +X right, +Y up, +Z forward (the
// authored data's left-handed axes). Euler angles are degrees applied Z, then
// X, then Y, and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

inline constexpr glm::vec3 kForward{0, 0, 1};
inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};

glm::quat Euler(glm::vec3 degrees);
glm::vec3 EulerAngles(const glm::quat& rotation);
// Rotation whose +Z points along forward and whose +Y leans toward up.
// Identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);
// Rotation by angle degrees around axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
// Angle in degrees between two vectors, in [0, 180].
float Angle(glm::vec3 from, glm::vec3 to);
float Repeat(float t, float length);
// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);

}  // namespace engine::math
