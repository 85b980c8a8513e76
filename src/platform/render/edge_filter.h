#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace strivane {

/// Smooths a picture's edges after it is drawn, by blurring along them. For a software GL, where it costs a small part
/// of what multisampling does.
class EdgeFilter {
public:
    explicit EdgeFilter(glm::ivec2 size);

    glm::ivec2 Size() const { return {_picture.Width(), _picture.Height()}; }
    /// Where the picture is to be drawn. It has depth.
    GLuint Framebuffer() const { return _framebuffer.Id(); }

    /// Draws the smoothed picture into the bound framebuffer, of the same size.
    void Apply(DrawStatistics& statistics) const;

private:
    gl::Texture _picture;
    gl::Renderbuffer _depths;
    gl::Framebuffer _framebuffer;
    gl::Program _program;
    gl::VertexArray _noInputs;
};

} // namespace strivane
