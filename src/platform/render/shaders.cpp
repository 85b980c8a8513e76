/*
 * Puts together the GLSL source for meshes and the sky from shared text blocks. Switches written
 * at the top as 0 or 1 choose the variant, and the blocks follow in the order in which they use
 * each other. Fine variants call Light for each pixel; the others call it for each vertex and pass
 * on the result. Both stages of a program must be built from the same options, or their varyings
 * will not match.
 */
#include "platform/render/shaders.h"

#include <fmt/core.h>

namespace strivane {
namespace {

// Must keep the order and types of ViewUniforms. Using just mat4 and vec4 leaves no std140 padding
// to account for.
constexpr std::string_view kView = R"(
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 shadowLookUp;
    vec4 toSun, sun, skyLight, groundLight, rim, horizon, sky, zenith, ramps;
};
)";

// The horizon gives way to the sky colour by height 0.4, quickly at first: at 0.2 it is already
// three quarters there. The zenith starts to mix in at about 0.29 and is full at 1.
constexpr std::string_view kSkyColour = R"(
vec3 SkyColour() {
    float height = gl_FragCoord.y * ramps.x + ramps.y;
    float low = clamp(height * 2.5, 0.0, 1.0);
    float high = clamp(height * 1.4 - 0.4, 0.0, 1.0);
    return horizon.rgb + (sky.rgb - horizon.rgb) * (low * (2.0 - low)) + (zenith.rgb - sky.rgb) * high;
}
)";

// Colours are lit as they are written, without a trip through linear light: it is cheaper, and keeps them as rich as
// the artist chose them.
constexpr std::string_view kLight = R"(
// Gives what the surface shows in the shade, and what the sun adds to that. `finish` is glow and gloss.
void Light(vec3 colour, vec2 finish, vec3 normal, vec3 toEye, out vec3 shaded, out vec3 sunlit) {
    float facing = dot(normal, toSun.xyz);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge * edge;
    // The side toward the sun is a little lighter even in the shade, or shaded corners would vanish.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * facing);
    float shine = max(dot(normal, normalize(toEye + toSun.xyz)), 0.0);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    float lit = clamp(facing, 0.0, 1.0);
    lit *= 1.6 - 0.6 * lit;
    shaded = colour * mix(ambient, vec3(1.0), finish.x);
    sunlit = colour * sun.rgb * (lit * (1.0 - finish.x)) + (sun.rgb + 0.25) * (shine * finish.y * min(lit * 4.0, 1.0));
#if FINE
    shaded += rim.rgb * (colour * 0.6 + 0.4) * (edge * (0.8 + finish.y) * (normal.y * 0.4 + 0.6));
#endif
}
)";

// Pasted into both stages, with VARYING defined as out or in. Sunlight travels apart from the
// shade when there are shadows, because a shadow may dim the sunlight alone; otherwise the two are
// summed beforehand.
constexpr std::string_view kVaryings = R"(
#if FINE
VARYING vec4 vColour;
VARYING vec4 vNormalGlow;
VARYING vec4 vPlaceGloss;
#else
VARYING vec4 vShaded;
#if SHADOWED
VARYING vec3 vSunlit;
#endif
#endif
VARYING vec2 vHazeAndFade;
#if SHADOWED
VARYING vec3 vShadow;
#endif
#if PICTURED
VARYING vec2 vUv;
#endif
)";

// Places are relative to the eye, so the negated place points toward it. The shadow lookup is
// pushed out along the normal and toward the sun to keep a surface from shading itself. The
// invariant position gives equal depths when different variants draw the same vertices with the
// same matrices.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 finish;
layout(location = 4) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 tint;
// Scale and offset from a distance to how far into the haze it is.
uniform vec2 haze;
uniform float shadowGap;
invariant gl_Position;

void main() {
    vec3 place = (model * vec4(position, 1.0)).xyz;
    vec3 outward = normalize(normalMatrix * normal.xyz);
    gl_Position = viewProjection * vec4(place, 1.0);
    vHazeAndFade = gl_Position.w * vec2(haze.x, ramps.z) + vec2(haze.y, ramps.w);
#if SHADOWED
    vShadow = (shadowLookUp * vec4(place + outward * 0.025 + toSun.xyz * shadowGap, 1.0)).xyz;
#endif
#if PICTURED
    vUv = uv;
#endif
#if FINE
    vColour = colour * tint;
    vNormalGlow = vec4(outward, finish.x);
    vPlaceGloss = vec4(place, finish.y);
#else
    vec3 shaded, sunlit;
    Light(colour.rgb * tint.rgb, finish.xy, outward, -normalize(place), shaded, sunlit);
#if SHADOWED
    vShaded = vec4(shaded, colour.a * tint.a);
    vSunlit = sunlit;
#else
    vShaded = vec4(shaded + sunlit, colour.a * tint.a);
#endif
#endif
})";

// Sunshine takes the greater of the map's answer and the fade, so a full shadow at fade 0.3 still
// lets 0.3 of the sun through. On solid surfaces, clear parts of a picture show the surface's own
// colour. See-through results have their colour already multiplied by alpha, and haze thins them
// out instead of tinting them. Flash and hollow take effect in fine variants only; a hollow of 1
// empties the parts that face the eye and keeps the rims.
constexpr std::string_view kMeshFragment = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow heights;
uniform vec3 flash;
uniform float hollow;
// 1 to hide what is behind, 0 to add to it.
uniform float cover;
out vec4 result;

#if SHADOWED
float Sunshine() {
#if SOFT_SHADOWS
    vec3 a = vec3(vec2(0.8, 0.3) / vec2(textureSize(heights, 0)), 0.0);
    vec3 b = vec3(vec2(-0.3, 0.8) / vec2(textureSize(heights, 0)), 0.0);
    float seen = 0.25 * (texture(heights, vShadow + a) + texture(heights, vShadow - a) +
                         texture(heights, vShadow + b) + texture(heights, vShadow - b));
#else
    float seen = textureLod(heights, vShadow, 0.0);
#endif
    return max(seen, min(vHazeAndFade.y, 1.0));
}
#endif

void main() {
    vec4 texel = vec4(1.0);
#if PICTURED
    texel = texture(picture, vUv, -0.6);
#if !SEE_THROUGH
    texel.rgb += 1.0 - texel.a;
#endif
#endif

#if FINE
    vec3 normal = normalize(vNormalGlow.xyz);
    vec3 toEye = -normalize(vPlaceGloss.xyz);
    vec3 colour, sunlit;
    Light(vColour.rgb * texel.rgb, vec2(vNormalGlow.w, vPlaceGloss.w), normal, toEye, colour, sunlit);
#if SHADOWED
    sunlit *= Sunshine();
#endif
    colour += sunlit + flash;
    float middle = abs(dot(normal, toEye));
    float alpha = vColour.a * (1.0 - hollow * middle * (2.0 - middle));
#else
    vec3 colour = vShaded.rgb;
#if SHADOWED
    colour += vSunlit * Sunshine();
#endif
    colour *= texel.rgb;
    float alpha = vShaded.a;
#endif

    float haze = clamp(vHazeAndFade.x, 0.0, 1.0);
#if SEE_THROUGH
    result = vec4(colour, texel.a * cover) * (alpha * (1.0 - haze));
#else
    result = vec4(mix(colour, SkyColour(), haze), 1.0);
#endif
})";

// Has to come first in the source, since the blocks after it test these names with #if.
std::string Switches(const MeshShaderOptions& options) {
    return fmt::format("#define FINE {:d}\n#define PICTURED {:d}\n#define SHADOWED {:d}\n#define SEE_THROUGH {:d}\n",
                       options.fine, options.pictured, options.shadowed, options.seeThrough);
}

} // namespace

std::string MeshVertexShader(const MeshShaderOptions& options) {
    return fmt::format("{}#define VARYING out\n{}{}{}{}", Switches(options), kView, kVaryings, kLight, kMeshVertex);
}

// SOFT_SHADOWS matters only together with SHADOWED. The sky colour must precede the main block,
// which fades solid surfaces into it.
std::string MeshFragmentShader(const MeshShaderOptions& options, bool softShadows) {
    return fmt::format("{}#define SOFT_SHADOWS {:d}\n#define VARYING in\n{}{}{}{}{}", Switches(options), softShadows,
                       kView, kVaryings, kLight, kSkyColour, kMeshFragment);
}

// The corners are (-1, -1), (3, -1) and (-1, 3), a triangle that holds the whole -1 to 1 square.
// Depth comes out as 1, so over a buffer cleared to 1 a depth test has to accept equal values.
std::string CoverVertexShader() {
    return "void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 1, 1); }";
}

// Shares SkyColour with the meshes, so a solid surface in full haze matches the sky behind it.
// Braces are doubled here because this text is itself the format string.
std::string SkyFragmentShader() {
    return fmt::format("{}{}out vec4 result;\nvoid main() {{ result = vec4(SkyColour(), 1.0); }}", kView, kSkyColour);
}

} // namespace strivane
