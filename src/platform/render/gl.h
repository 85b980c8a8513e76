#pragma once

#include "platform/base/math.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace strivane {
struct Bitmap;
}

// Move-only owners of GL objects. Each is made and destroyed while the Window exists.

namespace strivane::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// The name of one GL object, which lives as long as this.
class Name {
public:
    explicit Name(Kind kind);
    ~Name();
    Name(Name&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_id, other._id);
        return *this;
    }

    GLuint Id() const { return _id; }

private:
    Kind _kind;
    GLuint _id = 0;
};

class Buffer : public Name {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : Name(Kind::Buffer), _target(target) {}

    void Bind() const { glBindBuffer(_target, Id()); }
    /// Binds it and replaces its contents with those of a vector or an array.
    template <class Items>
    void Fill(const Items& items, GLenum usage = GL_STATIC_DRAW) {
        const auto bytes = std::as_bytes(std::span(items));
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum _target;
};

class VertexArray : public Name {
public:
    VertexArray() : Name(Kind::VertexArray) {}

    void Bind() const { glBindVertexArray(Id()); }
    /// Binds it and feeds a shader input from the buffer. Integers arrive normalised.
    void SetInput(GLuint location, const Buffer& buffer, int count, GLenum type, std::size_t stride,
                  std::size_t offset);
};

struct Sampling {
    bool mipmaps = false;
    bool repeat = false;
};

/// A 2D texture, filtered linearly. Made from a bitmap, it has the bitmap's top row at v = 0.
class Texture : public Name {
public:
    /// With undefined contents.
    Texture(int width, int height, GLenum format = GL_RGBA8, Sampling sampling = {});
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Leaves unit 0 the active one.
    void Bind(int unit = 0) const;
    /// Replaces a rectangle with tightly packed RGBA bytes. Mipmaps do not follow.
    void Write(int x, int y, int width, int height, const void* pixels);

private:
    int _width;
    int _height;
};

class Renderbuffer : public Name {
public:
    Renderbuffer(int width, int height, GLenum format, int samples = 0);
};

class Framebuffer : public Name {
public:
    Framebuffer() : Name(Kind::Framebuffer) {}

    void Bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, Id()); }
    /// These bind it.
    void Attach(GLenum attachment, const Texture& texture);
    void Attach(GLenum attachment, const Renderbuffer& renderbuffer);
};

class Program : public Name {
public:
    /// The sources lack the `#version` and `precision` lines. Throws the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(Id()); }
    /// Look a uniform up once. Setting one that the program lacks does nothing.
    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
};

// These set a uniform of the program in use.
inline void Set(GLint uniform, int value) {
    glUniform1i(uniform, value);
}
inline void Set(GLint uniform, float value) {
    glUniform1f(uniform, value);
}
inline void Set(GLint uniform, const Vec2& value) {
    glUniform2fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, const Vec3& value) {
    glUniform3fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, const Vec4& value) {
    glUniform4fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

/// The pixels of the framebuffer that is bound for reading.
Bitmap ReadPixels(int width, int height);

} // namespace strivane::gl
