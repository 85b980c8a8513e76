#include "platform/render/view_painter.h"

#include "platform/render/camera.h"
#include "platform/render/geometry.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "platform/render/scenery.h"
#include "platform/render/window.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace strivane {
namespace {

/// The backdrop lies within this.
constexpr float kFarthest = 2000;
constexpr int kShadowUnit = 1;
/// The part of their distance over which shadows fade out.
constexpr float kShadowFade = 0.25f;
/// The slope of the line of sight that meets the zenith's colour.
constexpr float kZenithSlope = 0.6f;

Vec4 ToVector(const Colour& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

/// The scale and the offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) {
    return Vec2(1, -from) / std::max(to - from, 1e-3f);
}

bool IsDrawnBy(const Camera& camera, const Object& object) {
    if (camera.subject) {
        return object.IsWithin(*camera.subject);
    }
    return std::ranges::none_of(
        Stage::Get().cameras, [&](const Camera* other) { return other->subject && object.IsWithin(*other->subject); });
}

/// A solid model that is faded as a whole.
bool IsGhost(const DrawItem& item) {
    return item.mesh->GetMaterial().blend == Blend::Solid && !item.appearance.additive && item.appearance.hollow <= 0;
}

} // namespace

ViewPainter::MeshProgram::MeshProgram(const MeshShaderOptions& options)
    : program(MeshVertexShader(options), MeshFragmentShader(options, !Window::Get().IsSoftware())),
      model(program.Uniform("model")),
      normalMatrix(program.Uniform("normalMatrix")),
      tint(program.Uniform("tint")),
      haze(program.Uniform("haze")),
      shadowGap(program.Uniform("shadowGap")),
      flash(program.Uniform("flash")),
      hollow(program.Uniform("hollow")),
      cover(program.Uniform("cover")) {
    program.Use();
    gl::Set(program.Uniform("heights"), kShadowUnit);
}

ViewPainter::ViewPainter() : _sky(CoverVertexShader(), SkyFragmentShader()) {}

void ViewPainter::Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, DrawStatistics& statistics) {
    const Atmosphere& atmosphere = Lighting::For(camera);
    Prepare(camera, atmosphere, size);
    Gather(camera);

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    const auto bindView = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    };
    const auto clear = [&] {
        bindView();
        glClearColor(0, 0, 0, 0);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    };
    // A software GL clears the view while this thread places the moving shadows' triangles; the first solid then waits
    // only for the shadows. Not before the still shadows are restored: the copy waits for all that the GL has to do. A
    // GPU that works in tiles would instead have to store the cleared view and load it again.
    const bool clearFirst = _list.shadowSpace && Window::Get().IsSoftware();
    if (_list.shadowSpace) {
        _shadows->Draw(_list, statistics, clearFirst ? std::function<void()>(clear) : nullptr);
    }
    if (clearFirst) {
        bindView();
    } else {
        clear();
    }
    _viewBuffer.Fill(std::span(&_view, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBuffer.Id());
    if (_shadows) {
        _shadows->Heights().Bind(kShadowUnit);
    }

    const Vec2 haze = Ramp(_list.hazeStart, _list.hazeEnd);
    DrawItems(_list.solid, {haze, _list.shadowSpace.has_value()}, statistics);
    HandOn();
    if (!camera.subject) {
        DrawItems(_list.backdrop, {{0, atmosphere.backdropHaze}}, statistics);
        DrawSky(statistics);
        HandOn();
    }
    DrawSeeThrough({haze}, statistics);

    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void ViewPainter::HandOn() {
    if (Window::Get().IsSoftware()) {
        glFlush();
    }
}

void ViewPainter::Prepare(const Camera& camera, const Atmosphere& atmosphere, glm::ivec2 size) {
    const Vec2 pixels(size);
    const Mat4 rotation = camera.ViewRotation();
    const Mat4 axes = glm::transpose(rotation);
    const Mat4 projection = camera.Projection(pixels.x / pixels.y, kFarthest);
    const Vec3 forward(axes[2]);

    _list.Clear();
    _list.eye = camera.Eye();
    _list.right = Vec3(axes[0]);
    _list.up = Vec3(axes[1]);
    _list.frustum = Frustum(projection * rotation);
    _list.hazeStart = atmosphere.hazeStart;
    _list.hazeEnd = atmosphere.hazeEnd;
    _list.pixelsPerMetre = projection[1].y * pixels.y / 2;

    const float shadowLength = camera.subject ? 0 : std::min(Quality::Get().shadowDistance, atmosphere.shadowLength);
    // Shadows fade out by depth; a point seen at the corner of the view is deeper by this much less than it is far.
    const float cornerSlope2 = 1 / (projection[0].x * projection[0].x) + 1 / (projection[1].y * projection[1].y);
    _shadowsEnd = shadowLength * std::sqrt(1 + cornerSlope2);
    _list.shadowSpace.reset();
    if (shadowLength >= 1) {
        if (!_shadows) {
            _shadows.emplace();
        }
        _list.shadowSpace = _shadows->Place(_list.eye, forward, atmosphere, shadowLength);
    }

    const float pitchSlope = forward.y / std::max(glm::length(Vec2(forward.x, forward.z)), 1e-3f);
    const float horizonRow = pixels.y / 2 - pitchSlope * _list.pixelsPerMetre;
    _view = {projection * rotation,
             _list.shadowSpace ? _shadows->LookUp(_list.eye) : Mat4(),
             Vec4(atmosphere.ToSun(), 0),
             ToVector(atmosphere.sun),
             ToVector(atmosphere.skyLight),
             ToVector(atmosphere.groundLight),
             ToVector(atmosphere.rim),
             ToVector(atmosphere.horizon),
             ToVector(atmosphere.sky),
             ToVector(atmosphere.zenith),
             {Ramp(horizonRow, horizonRow + kZenithSlope * _list.pixelsPerMetre),
              Ramp(shadowLength * (1 - kShadowFade), shadowLength)}};
}

void ViewPainter::Gather(const Camera& camera) {
    Stage& stage = Stage::Get();
    for (const Handle<Scenery> scenery : std::exchange(stage.newScenery, {})) {
        if (scenery && scenery->IsLive()) {
            scenery->Gather();
        }
    }
    for (Drawable* drawable : stage.drawables) {
        if (IsDrawnBy(camera, drawable->GetObject())) {
            drawable->Submit(_list);
        }
    }
    // Solids nearest first, so that what they hide is never filled. By the middle of each: a wide floor's nearest point
    // lies at the camera's feet, but most of it is far off, beneath everything that stands on it.
    std::ranges::stable_sort(_list.solid, std::less(), [eye = _list.eye](const DrawItem& item) {
        const Vec3 away = TransformPoint(item.matrix, item.mesh->Extent().Centre()) - eye;
        return glm::dot(away, away);
    });
    std::ranges::stable_sort(_list.seeThrough, std::greater(), &DrawItem::distance);
}

void ViewPainter::DrawItems(const std::vector<DrawItem>& items, const Pass& pass, DrawStatistics& statistics) {
    constexpr int kTrianglesPerFlush = 12000;
    int flushedAt = statistics.triangles;
    for (const DrawItem& item : items) {
        DrawItemIn(item, pass, statistics);
        // A software GL then fills the pixels of what is near while this thread places the triangles of what is far.
        if (statistics.triangles > flushedAt + kTrianglesPerFlush && Window::Get().IsSoftware()) {
            glFlush();
            flushedAt = statistics.triangles;
        }
    }
}

void ViewPainter::DrawItemIn(const DrawItem& item, const Pass& pass, DrawStatistics& statistics) {
    const Material& material = item.mesh->GetMaterial();
    const Appearance& appearance = item.appearance;
    // What lies wholly beyond the shadows' reach is lit alike without looking them up.
    const bool shadowed = pass.shadowed && item.distance < _shadowsEnd;
    const MeshShaderOptions options{item.fine, material.picture != nullptr, shadowed, !item.IsSolid()};
    std::optional<MeshProgram>& shader = _meshPrograms[options.Index()];
    if (!shader) {
        shader.emplace(options);
    }
    shader->program.Use();
    if (material.picture) {
        material.picture->Bind();
    }

    Mat4 fromEye = item.matrix;
    fromEye[3] -= Vec4(_list.eye, 0);
    gl::Set(shader->model, fromEye);
    glUniformMatrix3fv(shader->normalMatrix, 1, GL_FALSE, &NormalMatrix(item.matrix)[0].x);
    gl::Set(shader->tint, ToVector(appearance.tint));
    gl::Set(shader->haze, pass.haze);
    gl::Set(shader->shadowGap, item.shadowGap);
    gl::Set(shader->flash, Vec3(ToVector(appearance.flash)) * appearance.flash.a);
    gl::Set(shader->hollow, appearance.hollow);
    gl::Set(shader->cover, appearance.additive || material.blend == Blend::Add ? 0.0f : 1.0f);
    glFrontFace(Mirrors(item.matrix) ? GL_CCW : GL_CW);
    item.mesh->Draw(item.indexCount);
    statistics.Count(item.indexCount);
}

void ViewPainter::DrawSky(DrawStatistics& statistics) {
    _sky.Use();
    _noInputs.Bind();
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    statistics.Count(3);
}

void ViewPainter::DrawSeeThrough(const Pass& pass, DrawStatistics& statistics) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Ghosts leave their depth first, so that only their nearest surface shows.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const DrawItem& item : _list.seeThrough) {
        if (IsGhost(item)) {
            DrawItemIn(item, pass, statistics);
        }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glDepthMask(GL_FALSE);
    DrawItems(_list.seeThroughBackdrop, {{0, 0}}, statistics);
    DrawItems(_list.seeThrough, pass, statistics);
    glDisable(GL_CULL_FACE);
    _particles.Draw(_list.particles, _view.viewProjection, statistics);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace strivane
