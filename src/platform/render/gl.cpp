/*
 * Creates, fills and deletes GL objects. The base Name gets an id for its kind and gives it back
 * in its destructor, while the derived classes bind that id and set the object up. Binding is
 * state of the GL context, shared by all of them: methods that change an object bind it first and
 * leave it bound. Shader errors surface as exceptions from the Program constructor.
 */
#include "platform/render/gl.h"

#include "platform/render/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>

namespace strivane::gl {
namespace {

using Message = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    // GLSL wants `#version` on the very first line, so a body must not bring its own. The two
    // added lines shift the compiler's line numbers: the body's first line is reported as 3.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before the check, so that a shader that fails is still owned by the program. When
    // the exception leaves Program's constructor, the finished base Name deletes both.
    glAttachShader(program, shader);
    // It lives on until the program lets go of it.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
    }
}

} // namespace

Name::Name(Kind kind) : _kind(kind) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &_id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_id);
        break;
    case Kind::Texture:
        glGenTextures(1, &_id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_id);
        break;
    case Kind::Program:
        _id = glCreateProgram();
        break;
    }
}

Name::~Name() {
    // A moved-from Name holds 0. Move assignment swaps instead, so the target's former object is
    // deleted along with the source.
    if (_id == 0) {
        return;
    }
    switch (_kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &_id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &_id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &_id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_id);
        break;
    case Kind::Program:
        glDeleteProgram(_id);
        break;
    }
}

void VertexArray::SetInput(GLuint location, const Buffer& buffer, int count, GLenum type, std::size_t stride,
                           std::size_t offset) {
    // The order matters: glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that
    // moment into the vertex array bound at that moment. The vertex array stays bound afterwards.
    Bind();
    buffer.Bind();
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture::Texture(int width, int height, GLenum format, Sampling sampling)
    : Name(Kind::Texture), _width(width), _height(height) {
    // Counts the halvings down to a single pixel: 256 by 100 gives 9 levels, from 256 to 1. The
    // storage is of fixed size, so all levels are reserved now.
    const int levels =
        sampling.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) : 1;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // Blending between two levels would double what a software GL pays for each sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : Texture(bitmap.width, bitmap.height, GL_RGBA8, sampling) {
    Write(0, 0, _width, _height, bitmap.pixels.data());
    // Not by glGenerateMipmap, for which a software GL first compiles shaders: a third of loading a city.
    Bitmap smaller;
    // Runs over the levels that the storage has beyond level 0, 1 to 8 for a width of 256, halving
    // the previous picture each time. The uploads rely on Write having left this texture bound to
    // unit 0.
    for (int level = 1; sampling.mipmaps && std::max(_width, _height) >> level > 0; ++level) {
        smaller = (level == 1 ? bitmap : smaller).Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, smaller.width, smaller.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        smaller.pixels.data());
    }
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
    glActiveTexture(GL_TEXTURE0);
}

void Texture::Write(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // Rows of four-byte pixels meet GL's default alignment of 4 at any width, so no unpack setting
    // is needed.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Renderbuffer::Renderbuffer(int width, int height, GLenum format, int samples) : Name(Kind::Renderbuffer) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    // With 0 samples this is ordinary storage. Renderbuffers attached to one framebuffer must
    // agree in their sample count for it to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) {
    // Binding to GL_FRAMEBUFFER redirects both drawing and reading, which stay here until another
    // framebuffer is bound.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::Attach(GLenum attachment, const Renderbuffer& renderbuffer) {
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : Name(Kind::Program) {
    AttachShader(Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not link: ") + message.data());
    }
}

Bitmap ReadPixels(int width, int height) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first.
    bitmap.FlipRows();
    return bitmap;
}

} // namespace strivane::gl
