/*
 * Wraps the OpenGL ES objects that the passes draw with. They act on the context's current
 * bindings, so order matters: `Target::begin` before drawing, `Program::use` before `set`, and
 * `bind_attributes` before `draw_triangles`. Target storage and uniform locations are made on
 * first use and then kept.
 */
#include "engine/render/gl/objects.hpp"

#include <array>
#include <stdexcept>

namespace nw::gl {
namespace {

// `bind_attributes` switches off indices below this one, so a seventh attribute would stay on for
// the layouts that follow.
constexpr GLuint kMostAttributes = 6;

// The version must come first in a shader's source, so the defines are added after this text.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

void attach_shader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Deletion waits while the shader is attached; `drop_shaders` ends that after linking.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

/// A linked program needs them no more, and the driver keeps about a megabyte with each pair.
void drop_shaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

void attach_texture(GLenum attachment, GLuint texture, glm::ivec2 size, GLint storage, GLenum format, GLenum type) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, type, nullptr);
    // Only level 0 has storage. Without this limit, a filter that uses mipmaps, as the default
    // does, would find the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

Sampler::Sampler(GLint minify, GLint wrap) {
    glSamplerParameteri(name_, GL_TEXTURE_MIN_FILTER, minify);
    // Magnification knows no mipmap modes, so every filter but plain nearest becomes linear here.
    glSamplerParameteri(name_, GL_TEXTURE_MAG_FILTER, minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(name_, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(name_, GL_TEXTURE_WRAP_T, wrap);
}

void Sampler::compare_depth() { glSamplerParameteri(name_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE); }

void Sampler::bind(int unit, GLuint texture) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // On this unit the sampler's filters and wrapping replace the texture's own.
    glBindSampler(unit, name_);
}

void Target::begin(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    size = glm::max(size, 1);
    // The exchange returns the old size, so storage is made anew only on a change. The size starts
    // at 0 and is raised to at least 1 above, so the first call always allocates. The framebuffer
    // must be bound by then, because the textures are attached to whichever one is.
    if (std::exchange(size_, size) != size) allocate();
    glViewport(0, 0, size.x, size.y);
}

void Target::allocate() {
    if (kind_ != Kind::Depth) attach_texture(GL_COLOR_ATTACHMENT0, color_, size_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    if (kind_ != Kind::Color) {
        attach_texture(GL_DEPTH_ATTACHMENT, depth_, size_, GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT);
    }
}

Program::Program(std::string_view vertex, std::string_view fragment, const std::vector<std::string>& defines)
    : id_(glCreateProgram()) {
    std::string header(kPreamble);
    for (const std::string& define : defines) header += "#define " + define + "\n";
    attach_shader(id_, GL_VERTEX_SHADER, header + std::string(vertex));
    attach_shader(id_, GL_FRAGMENT_SHADER, header + std::string(fragment));
    glLinkProgram(id_);
    drop_shaders(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

Program::~Program() { glDeleteProgram(id_); }

// Compares addresses, not text, which makes the lookup cheap. The same name at another address
// merely adds an entry. A missing uniform is remembered as -1, which OpenGL ignores when it is
// set.
GLint Program::locate(const char* name) {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(id_, name)).second;
}

// An attribute's place in the list is its location in the shader, so the two must agree. Integer
// types are normalised, so an unsigned byte of 255 arrives as 1.0; floats are unaffected.
void bind_attributes(DataSource source, std::size_t stride, std::initializer_list<Attribute> attributes) {
    glBindBuffer(GL_ARRAY_BUFFER, source.buffer);
    GLuint index = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, attribute.components, attribute.type, GL_TRUE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(source.start + attribute.offset));
    }
    while (index < kMostAttributes) glDisableVertexAttribArray(index++);
}

// Indices are 32 bits wide, so a first index of 6 begins 24 bytes after the start.
void draw_triangles(DataSource indices, std::size_t first_index, std::size_t index_count) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(indices.start + first_index * sizeof(GLuint)));
}

}  // namespace nw::gl
