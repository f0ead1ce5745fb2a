/*
 * Builds shader programs and vertex geometry on GL and counts what is drawn. A program is compiled
 * and linked by its first Use, and Set then writes to whichever program is in use. A Geometry
 * records its attribute layout once, so that a draw need only bind its vertex array. Both kinds of
 * draw add to the shared counts, from which HandOver decides when a software rasteriser is
 * flushed.
 */
#include "engine/render/gl/gl_objects.h"

#include <fmt/format.h>

#include <utility>

#include "engine/io/assets.h"

namespace wd::Gl {
namespace {

int Gathered = 0;  // triangles drawn since the rasteriser was last handed them

/// The compiler's messages; they matter only when linking fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  char messages[2048] = "";
  glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
  // GL only marks the shader here: while attached it lives on, and it goes with the program.
  glDeleteShader(shader);
  return messages;
}

}  // namespace

void SetSampling(GLint minify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Program::Use() const {
  if (_name == 0) Build();
  glUseProgram(_name);
}

void Program::Build() const {
  // The #line makes the compiler count from the top of the shader's own file, not of the joined
  // text.
  const std::string body = fmt::format("{}\n{}\n#line 1\n{}", _defines, Assets::Read("shaders/common.glsl"),
                                       Assets::Read(fmt::format("shaders/{}.glsl", _shader)));
  _name = glCreateProgram();
  std::string messages =
      Attach(_name, GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n#define VARYING out\n" + body);
  messages += Attach(_name, GL_FRAGMENT_SHADER, "#version 300 es\n#define VARYING in\n" + body);
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    // With the name back at 0, the next Use builds again and the destructor deletes nothing.
    glDeleteProgram(std::exchange(_name, 0));
    throw std::runtime_error(fmt::format("The shader \"{}\" does not compile: {}", _shader, messages));
  }
  glUseProgram(_name);
  // A sampler takes the index of its unit, here 1, and glUniform1i needs the program in use, hence
  // the call before.
  glUniform1i(glGetUniformLocation(_name, "uShadowMap"), ShadowUnit - GL_TEXTURE0);
  ++ProgramsBuilt;
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(_name, uniform), value); }

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) {
  // The vertex array comes first, as it records the index buffer's binding and each attribute's
  // source buffer.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(attribute.Offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
  if (!indices.empty()) glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::DrawIndexed(int first, int count) const {
  glBindVertexArray(_layout);
  // GL takes the offset in bytes: a first of 300 becomes 1200.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
  ++Drawn.Draws;
  Drawn.Triangles += count / 3;
  Gathered += count / 3;
}

void Geometry::Draw(int first, int count) const {
  glBindVertexArray(_layout);
  glDrawArrays(GL_TRIANGLES, first, count);
  ++Drawn.Draws;
  Drawn.Triangles += count / 3;
  Gathered += count / 3;
}

void HandOver(int least) {
  // With `least` at 1000, two draws of 600 triangles go together after the second; at 0 nothing is
  // held back.
  if (Gathered < least) return;
  Gathered = 0;
  if (Renderer::IsSoftware()) glFlush();
}

}  // namespace wd::Gl
