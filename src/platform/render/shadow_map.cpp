#include "platform/render/shadow_map.h"

#include "platform/render/geometry.h"
#include "platform/render/lighting.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace strivane {
namespace {

constexpr int kWidth = 1024;
constexpr int kLength = 2048;
/// The patch leaps by this part of its length or width. A whole number of texels, so shadows do not crawl.
constexpr float kLeap = 1.0f / 8;
constexpr float kLowest = -8;
constexpr float kHighest = 56;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 matrix;
void main() {
    gl_Position = matrix * vec4(position, 1.0);
})";

} // namespace

ShadowMap::Layer::Layer() : heights(kWidth, kLength, GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer.Attach(GL_DEPTH_ATTACHMENT, heights);
}

ShadowMap::ShadowMap() : _program(kVertexShader, "void main() {}"), _matrix(_program.Uniform("matrix")) {}

Frustum ShadowMap::Place(const Vec3& eye, const Vec3& forward, const Atmosphere& atmosphere, float length) {
    const bool alongX = std::abs(forward.x) > std::abs(forward.z);
    const Vec3 ahead = alongX ? kRight * glm::sign(forward.x) : kForward * (forward.z < 0 ? -1.0f : 1.0f);
    const Vec3 across = glm::cross(kUp, ahead);
    // With room for a leap, and for a little behind the camera.
    const Vec2 size(std::clamp(atmosphere.shadowWidth, 1.0f, 2 * length), length / (1 - 1.5f * kLeap));
    const Vec2 wanted(glm::dot(eye, across), glm::dot(eye, ahead) + size.y * (0.5f - kLeap));
    const Vec2 centre = glm::round(wanted / (size * kLeap)) * size * kLeap;
    _centre = across * centre.x + ahead * centre.y;

    const Vec3 toSun = atmosphere.ToSun();
    const auto ontoGround = [&](const Vec3& way, float extent) {
        return Vec4(way - kUp * (glm::dot(toSun, way) / toSun.y), 0) * (2 / extent);
    };
    _projection = glm::transpose(Mat4(ontoGround(across, size.x), ontoGround(ahead, size.y),
                                      Vec4(0, -2, 0, kHighest + kLowest) / (kHighest - kLowest), Vec4(0, 0, 0, 1)));
    return Frustum(ProjectionFrom({}));
}

Mat4 ShadowMap::ProjectionFrom(const Vec3& origin) const {
    return glm::translate(_projection, origin - _centre);
}

Mat4 ShadowMap::LookUp(const Vec3& eye) const {
    return Compose(Vec3(0.5f), {}, Vec3(0.5f)) * ProjectionFrom(eye);
}

bool ShadowMap::StillLayerHolds(const std::vector<DrawItem>& casters) const {
    return _stillProjection == ProjectionFrom({}) &&
           std::ranges::equal(casters, _stillCasters, [](const DrawItem& a, const DrawItem& b) {
               return a.mesh == b.mesh && a.indexCount == b.indexCount && a.matrix == b.matrix;
           });
}

void ShadowMap::Draw(const DrawList& list, DrawStatistics& statistics) {
    _program.Use();
    // The outermost texels stay clear, so that all that lies off the patch is in the sun.
    glViewport(0, 0, kWidth, kLength);
    glScissor(1, 1, kWidth - 2, kLength - 2);
    if (!StillLayerHolds(list.stillCasters)) {
        _still.framebuffer.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(list.stillCasters, statistics);
        _stillProjection = ProjectionFrom({});
        _stillCasters = list.stillCasters;
    }
    _all.framebuffer.Bind();
    _still.framebuffer.Bind(GL_READ_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, kWidth, kLength, 0, 0, kWidth, kLength, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCasters(list.movingCasters, statistics);
}

void ShadowMap::DrawCasters(const std::vector<DrawItem>& casters, DrawStatistics& statistics) const {
    glEnable(GL_SCISSOR_TEST);
    for (const DrawItem& item : casters) {
        // Only the sides that face away from the sun are drawn: a sunlit surface then never shadows itself.
        glFrontFace(Mirrors(item.matrix) ? GL_CW : GL_CCW);
        Mat4 unmoved = item.matrix;
        unmoved[3] = Vec4(0, 0, 0, 1);
        gl::Set(_matrix, ProjectionFrom(Vec3(item.matrix[3])) * unmoved);
        item.mesh->Draw(item.indexCount);
        statistics.Count(item.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace strivane
