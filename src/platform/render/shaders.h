#pragma once

#include "platform/base/math.h"

#include <string>

namespace strivane {

/// What the shaders know of the view, laid out as their uniform block `View`. Places are relative to the eye, so that
/// nothing jitters at the far end of an endless run.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 shadowLookUp;
    Vec4 toSun;
    Vec4 sun;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 rim;
    Vec4 horizon;
    Vec4 sky;
    Vec4 zenith;
    /// x, y: scale and offset from a pixel's row to its height in the sky. z, w: the same from a distance to how much
    /// of a shadow has faded there.
    Vec4 ramps;
};

/// What a mesh shader does beyond the least. Each is a variant of its own, as a software GL pays for every branch.
struct MeshShaderOptions {
    bool fine = false;
    bool pictured = false;
    bool shadowed = false;
    bool seeThrough = false;

    static constexpr std::size_t kVariants = 16;
    std::size_t Index() const { return fine + 2 * pictured + 4 * shadowed + 8 * seeThrough; }
};

std::string MeshVertexShader(const MeshShaderOptions& options);
/// With `softShadows` it spends four looks at the shadow map instead of one.
std::string MeshFragmentShader(const MeshShaderOptions& options, bool softShadows);

/// Covers the picture at the greatest depth, with three vertices and no inputs.
std::string CoverVertexShader();
std::string SkyFragmentShader();

} // namespace strivane
