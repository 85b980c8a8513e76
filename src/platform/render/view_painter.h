#pragma once

#include "platform/render/particle_painter.h"
#include "platform/render/shaders.h"
#include "platform/render/shadow_map.h"

namespace strivane {

class Camera;

/// Draws what a camera sees: shadows, solid things from near to far, the backdrop and the sky where nothing covers
/// them, then see-through things from far to near, and particles. A camera with a subject has no sky and no shadows.
class ViewPainter {
public:
    ViewPainter();

    /// Fills the framebuffer, which has depth, with premultiplied colours. Leaves it bound, and depth test, culling and
    /// blending off.
    void Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, DrawStatistics& statistics);

private:
    struct MeshProgram {
        explicit MeshProgram(const MeshShaderOptions& options);
        gl::Program program;
        GLint model, normalMatrix, tint, haze, shadowGap, flash, hollow, cover;
    };
    /// What the items of one list have in common.
    struct Pass {
        Vec2 haze;
        bool shadowed = false;
    };

    void Prepare(const Camera& camera, const Atmosphere& atmosphere, glm::ivec2 size);
    void Gather(const Camera& camera);
    void DrawItems(const std::vector<DrawItem>& items, const Pass& pass, DrawStatistics& statistics);
    void DrawItemIn(const DrawItem& item, const Pass& pass, DrawStatistics& statistics);
    void DrawSky(DrawStatistics& statistics);
    /// Has a software GL begin to fill what it has been handed, so that less is left when something reads the view.
    static void HandOn();
    void DrawSeeThrough(const Pass& pass, DrawStatistics& statistics);

    std::array<std::optional<MeshProgram>, MeshShaderOptions::kVariants> _meshPrograms;
    gl::Program _sky;
    gl::VertexArray _noInputs;
    gl::Buffer _viewBuffer{GL_UNIFORM_BUFFER};
    /// Made for the first view that has shadows.
    std::optional<ShadowMap> _shadows;
    /// How far from the eye anything of the view can still be shadowed.
    float _shadowsEnd = 0;
    ParticlePainter _particles;

    ViewUniforms _view;
    DrawList _list;
};

} // namespace strivane
