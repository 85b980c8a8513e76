#include "platform/render/edge_filter.h"

#include "platform/render/shaders.h"

namespace strivane {
namespace {

// Every look at the picture is dear, so the edge is found with one: it averages four pixels, and the neighbouring
// fragments lend theirs through the derivatives.
constexpr std::string_view kShader = R"(
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;
void main() {
    vec2 here = gl_FragCoord.xy * pixel;
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float around = dot(textureLod(picture, here + outward * pixel, 0.0).rgb, vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(-dFdy(around), dFdx(around));
    // Nothing where the picture is even, up to a pixel where it has an edge.
    vec2 reach = along * inversesqrt(dot(along, along) + 0.001) * pixel * 0.8;
    result = 0.5 * (textureLod(picture, here + reach, 0.0) + textureLod(picture, here - reach, 0.0));
})";

} // namespace

EdgeFilter::EdgeFilter(glm::ivec2 size)
    : _picture(size.x, size.y), _depths(size.x, size.y, GL_DEPTH_COMPONENT24), _program(CoverVertexShader(), kShader) {
    _framebuffer.Attach(GL_COLOR_ATTACHMENT0, _picture);
    _framebuffer.Attach(GL_DEPTH_ATTACHMENT, _depths);
    _program.Use();
    gl::Set(_program.Uniform("pixel"), 1.0f / Vec2(size));
}

void EdgeFilter::Apply(DrawStatistics& statistics) const {
    _program.Use();
    _picture.Bind();
    _noInputs.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    statistics.Count(3);
}

} // namespace strivane
