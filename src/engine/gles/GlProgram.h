#pragma once
// GlProgram: a linked GLSL ES 3.00 program. Needs a current GL context.
#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace engine {

class GlProgram {
 public:
  // Throws with the compiler's or linker's message and the program's name.
  GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(m_id); }
  // -1 for a uniform the program does not use (GL ignores those).
  GLint Uniform(const char* name);

 private:
  std::string m_name;
  GLuint m_id = 0;
  std::map<std::string, GLint, std::less<>> m_uniforms;
};

}  // namespace engine
