#include "platform/render/edge_filter.h"

#include "platform/render/shaders.h"

namespace strivane {
namespace {

// Every texel read is dear, and a blended sample reads four. So of a pixel's four neighbours only the outer two are
// read, unblended: the inner two are in its own square of four fragments, and lend theirs through the derivatives.
constexpr std::string_view kShader = R"(
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;
const vec3 kBrightness = vec3(0.35, 0.5, 0.15);

vec3 At(vec2 place) {
    return textureLod(picture, place * pixel, 0.0).rgb;
}

void main() {
    vec2 here = gl_FragCoord.xy;
    // In a window of odd height the squares may begin on odd rows.
    vec2 parity = fract(here * 0.5) * 4.0 - 2.0;
    vec2 outward = parity * vec2(dFdx(parity.x), dFdy(parity.y)) * 0.5;

    // How each neighbour differs from this pixel.
    vec3 centre = At(here);
    vec3 outerX = At(here + vec2(outward.x, 0.0)) - centre;
    vec3 outerY = At(here + vec2(0.0, outward.y)) - centre;
    vec3 innerX = -outward.x * dFdx(centre);
    vec3 innerY = -outward.y * dFdy(centre);

    // Nothing where the picture is even; where it has an edge, the neighbours along the edge have their share.
    vec2 slope = abs(vec2(dot(outerX - innerX, kBrightness), dot(outerY - innerY, kBrightness)));
    vec2 share = slope.yx * (0.36 / (slope.x + slope.y + 0.04));
    result = vec4(centre + (outerX + innerX) * share.x + (outerY + innerY) * share.y, 1.0);
})";

} // namespace

EdgeFilter::EdgeFilter(glm::ivec2 size)
    : _picture(size.x, size.y), _depths(size.x, size.y, GL_DEPTH_COMPONENT24), _program(CoverVertexShader(), kShader) {
    _picture.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
