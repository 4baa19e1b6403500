/*
 * Compiles a vertex and a fragment shader, links them and looks up uniforms by name through a
 * cache. A failure at either stage becomes an exception that carries the driver's log, so a
 * constructed GlProgram is always linked.
 */
#include "engine/gles/GlProgram.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing zero and is 0 when there is no log. Keeping at least one zeroed
  // char makes that case an empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(const std::string& name, GLenum type, std::string_view source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.data();
  // The length is passed because a string_view need not end in a zero.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log must be read before the shader is deleted, as it goes with it.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader '" + name + "' (" + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : m_name(std::move(name)) {
  const GLuint vertex = Compile(m_name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(m_name, GL_FRAGMENT_SHADER, fragmentSource);
  m_id = glCreateProgram();
  glAttachShader(m_id, vertex);
  glAttachShader(m_id, fragment);
  glLinkProgram(m_id);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(m_id, true);
    // The destructor does not run when a constructor throws, so the program is deleted by hand.
    glDeleteProgram(m_id);
    throw std::runtime_error("shader '" + m_name + "' does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(m_id); }

// Missing uniforms are cached as -1 too, so GL is asked once per name. The string_view lookup
// works through std::less<> and builds no std::string on a hit.
GLint GlProgram::Uniform(const char* name) {
  if (auto found = m_uniforms.find(std::string_view(name)); found != m_uniforms.end()) return found->second;
  const GLint location = glGetUniformLocation(m_id, name);
  m_uniforms.emplace(name, location);
  return location;
}

}  // namespace engine
