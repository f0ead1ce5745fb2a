#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace wd::Gl {

inline int LiveHandles = 0;
inline int ProgramsBuilt = 0;

/// Owns one GL object.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() {
    Create(1, &_name);
    ++LiveHandles;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    Delete(1, &_name);
    --LiveHandles;
  }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// For the bound texture.
void SetSampling(GLint minify, GLint wrap);

/// A shader of the assets, whose one file holds both stages. It is compiled when it is first used, so that a frame
/// waits only for the programs that it draws in.
class Program {
 public:
  /// `defines` is GLSL that is put before it.
  explicit Program(std::string_view name, std::string_view defines = {}) : _shader(name), _defines(defines) {}
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  /// Throws when it does not compile.
  void Use() const;
  /// The program must be in use.
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, float value) const;

 private:
  void Build() const;

  std::string _shader, _defines;
  mutable GLuint _name = 0;  // until it is first used
};

inline constexpr GLenum PictureUnit = GL_TEXTURE0;
inline constexpr GLenum ShadowUnit = GL_TEXTURE1;

/// Floats, or bytes that are read as shares of 255.
struct Attribute {
  int Count;
  GLenum Type;
  std::size_t Offset;
};

/// Vertices, and indices if there are any, on the GPU. The attributes take their locations in order.
class Geometry {
 public:
  Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
  void DrawIndexed(int first, int count) const;
  void Draw(int first, int count) const;

 private:
  VertexArray _layout;
  Buffer _vertices, _indices;
};

/// Since it was last reset.
inline DrawCounts Drawn;

/// Gives the rasteriser what has been drawn so far, once at least `least` triangles have gathered since it was last
/// handed any. A software one sorts draws into its tiles and starts its threads on them only when it is handed them, so
/// a hand-over after each draw keeps them busy while the main thread sorts the next. A GPU is left to gather its work
/// as it likes.
void HandOver(int least = 0);

}  // namespace wd::Gl
