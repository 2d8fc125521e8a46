#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/math.hpp"

namespace nw::gl {

/// Owns one object of the graphics driver.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id_); }
    ~Name() { Delete(1, &id_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;

class Sampler {
public:
    Sampler(GLint minify, GLint wrap);
    /// Makes it answer how far a depth is lit, in place of giving the stored depth.
    void compare_depth();
    void bind(int unit, GLuint texture) const;

private:
    Name<glGenSamplers, glDeleteSamplers> name_;
};

/// Something to draw into and then read as a texture.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, Depth };

    explicit Target(Kind kind = Kind::Color) : kind_(kind) {}

    /// Directs drawing here. The contents are lost when the size is new.
    void begin(glm::ivec2 size);

    GLuint texture() const { return kind_ == Kind::Depth ? depth_ : color_; }
    glm::ivec2 size() const { return size_; }

private:
    void allocate();

    Kind kind_;
    glm::ivec2 size_{0};
    Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
    TextureName color_;
    TextureName depth_;
};

class Program {
public:
    /// Each of `defines` is put before both sources. Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, const std::vector<std::string>& defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }

    /// These need the program in use and a name that is a string literal. A uniform that it lacks is ignored.
    void set(const char* name, int value) { glUniform1i(locate(name), value); }
    void set(const char* name, float value) { glUniform1f(locate(name), value); }
    void set(const char* name, Vec2 value) { glUniform2fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec3 value) { glUniform3fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec4 value) { glUniform4fv(locate(name), 1, &value.x); }
    void set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(locate(name), 1, GL_FALSE, &value[0].x); }
    void set(const char* name, const Mat4& value) { glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x); }
    void set(const char* name, const Vec4* values, int count) { glUniform4fv(locate(name), count, &values->x); }

private:
    GLint locate(const char* name);

    GLuint id_ = 0;
    std::vector<std::pair<const char*, GLint>> locations_;
};

inline void set_enabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

/// One attribute of an interleaved vertex. Whole numbers reach the shader as fractions of their range.
struct Attribute {
    int components;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

/// Where vertices or indices are.
struct DataSource {
    GLuint buffer = 0;
    std::uintptr_t start = 0;  ///< An offset into the buffer, or without one an address.
};

/// Reads attributes 0, 1, ... from there, and switches the others off.
void bind_attributes(DataSource source, std::size_t stride, std::initializer_list<Attribute> attributes);

void draw_triangles(DataSource indices, std::size_t first_index, std::size_t index_count);

}  // namespace nw::gl
