#include "platform/render/shadow_map.h"

#include "platform/render/geometry.h"
#include "platform/render/lighting.h"
#include "platform/render/window.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace strivane {
namespace {

constexpr int kWidth = 1024;
constexpr int kLength = 2048;
/// The patch leaps by this part of its length or width. A whole number of texels, so shadows do not crawl.
constexpr float kLeap = 1.0f / 8;
constexpr float kLowest = -8;
constexpr float kHighest = 56;
/// Where moving things stand apart in more places than this, the nearest places are taken together.
constexpr std::size_t kMostFootprints = 6;
/// A software GL is handed the moving casters in parts of about this many triangles, so that it fills the shadows of
/// the first while this thread places the rest.
constexpr int kTrianglesPerFlush = 3000;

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

void ShadowMap::Draw(const DrawList& list, DrawStatistics& statistics, const std::function<void()>& beforeMoving) {
    _program.Use();
    // The outermost texels stay clear, so that all that lies off the patch is in the sun.
    glViewport(0, 0, kWidth, kLength);
    glScissor(1, 1, kWidth - 2, kLength - 2);
    Footprints restored = _moved;
    if (!StillLayerHolds(list.stillCasters)) {
        _still.framebuffer.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(list.stillCasters, statistics, false);
        _stillProjection = ProjectionFrom({});
        _stillCasters = list.stillCasters;
        restored = {{{0, 0}, {kWidth, kLength}}};
    }

    Footprints moving = FootprintsOf(list.movingCasters);
    for (const Texels& texels : moving) {
        Include(restored, texels);
    }
    _all.framebuffer.Bind();
    _still.framebuffer.Bind(GL_READ_FRAMEBUFFER);
    for (const auto& [low, high] : restored) {
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    if (beforeMoving) {
        beforeMoving();
        _program.Use();
        _all.framebuffer.Bind();
        glViewport(0, 0, kWidth, kLength);
    }
    DrawCasters(list.movingCasters, statistics, Window::Get().IsSoftware());
    _moved = std::move(moving);
}

ShadowMap::Footprints ShadowMap::FootprintsOf(const std::vector<DrawItem>& casters) const {
    const Vec2 size(kWidth, kLength);
    Footprints footprints;
    for (const DrawItem& item : casters) {
        Mat4 unmoved = item.matrix;
        unmoved[3] = Vec4(0, 0, 0, 1);
        const Bounds box = item.mesh->Extent().Transformed(ProjectionFrom(Vec3(item.matrix[3])) * unmoved);
        // From -1..1 to texels, with one to spare for the edges of triangles.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((Vec2(box.low) + 1.0f) * 0.5f * size)) - 1, 0);
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::ceil((Vec2(box.high) + 1.0f) * 0.5f * size)) + 1, glm::ivec2(size));
        if (glm::all(glm::lessThan(low, high))) {
            Include(footprints, Texels{low, high});
        }
    }
    return footprints;
}

void ShadowMap::Include(Footprints& footprints, Texels texels) {
    for (auto other = footprints.begin(); other != footprints.end();) {
        if (other->Overlaps(texels)) {
            texels = texels.With(*other);
            footprints.erase(other);
            other = footprints.begin();
        } else {
            ++other;
        }
    }
    footprints.push_back(texels);
    if (footprints.size() > kMostFootprints) {
        // Those whose rectangle together wastes the fewest texels.
        std::pair<std::size_t, std::size_t> closest;
        int leastWaste = std::numeric_limits<int>::max();
        for (std::size_t a = 0; a < footprints.size(); ++a) {
            for (std::size_t b = a + 1; b < footprints.size(); ++b) {
                const int waste =
                    footprints[a].With(footprints[b]).Area() - footprints[a].Area() - footprints[b].Area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    closest = {a, b};
                }
            }
        }
        const Texels merged = footprints[closest.first].With(footprints[closest.second]);
        footprints.erase(footprints.begin() + static_cast<std::ptrdiff_t>(closest.second));
        footprints.erase(footprints.begin() + static_cast<std::ptrdiff_t>(closest.first));
        Include(footprints, merged);
    }
}

void ShadowMap::DrawCasters(const std::vector<DrawItem>& casters, DrawStatistics& statistics, bool inParts) const {
    glEnable(GL_SCISSOR_TEST);
    int flushedAt = statistics.triangles;
    for (const DrawItem& item : casters) {
        if (inParts && statistics.triangles > flushedAt + kTrianglesPerFlush) {
            glFlush();
            flushedAt = statistics.triangles;
        }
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
