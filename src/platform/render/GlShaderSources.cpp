/*
 * Supplies the GLSL ES 3.00 text for meshes, water, sun shadows, sky, sprites, particles and text,
 * and the helper that turns one text into several programs. A variant is picked by adding a
 * #define that the #ifdef blocks test. WATER, SUN_SHADOWS, CLOUDS_PER_PIXEL and SOFT_PARTICLES add
 * values passed between the stages, so a program needs them in both; GLYPHS is tested only by the
 * sprite fragment text. With SUN_SHADOWS the vertex stage passes the sun's light apart from the
 * rest, and the fragment stage scales only that share before mixing in the fog.
 */
#include "platform/render/GlShaderSources.h"

#include <string>

namespace rl::shaders {

// Meshes, instanced: one world matrix and colour per instance. Lighting and fog
// are worked out per vertex: the level is flat-faced boxes and dense terrain,
// where that looks the same as per pixel and leaves the software rasteriser
// one texture read per pixel.
const char* const kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 i_world;
layout(location = 8) in vec4 i_color;
uniform mat4 u_viewProjection;
uniform vec2 u_uvScale;
uniform bool u_lit;
uniform float u_rim;
uniform float u_shine;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_skyTint;
uniform vec3 u_groundTint;
uniform vec3 u_cameraPosition;
uniform vec4 u_fog; // mode (0 none, 1 linear, 2 exponential), start, end, density
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out float v_fog;
#ifdef WATER
uniform float u_time;
uniform float u_waves; // swell height, metres
out vec3 v_world;
#endif
#ifdef SUN_SHADOWS
uniform mat4 u_shadowViewProjection;
uniform float u_shadowNormalOffset;
out vec3 v_sun;
out highp vec3 v_shadow;
#endif
#ifdef WATER
// Swells crossing the water: height (x) and its slope along world x and z (yz).
vec3 swells(vec2 p, float t) {
    vec3 sum = vec3(0.0);
    const vec2 d0 = vec2(0.80, 0.60), d1 = vec2(-0.45, 0.89), d2 = vec2(0.97, -0.24);
    float a0 = dot(d0, p) * 0.21 + t * 1.3, a1 = dot(d1, p) * 0.33 + t * 1.7, a2 = dot(d2, p) * 0.13 + t * 0.9;
    sum += 0.50 * vec3(sin(a0), 0.21 * cos(a0) * d0);
    sum += 0.30 * vec3(sin(a1), 0.33 * cos(a1) * d1);
    sum += 0.20 * vec3(sin(a2), 0.13 * cos(a2) * d2);
    return sum;
}
#endif
void main() {
    vec4 world = i_world * vec4(a_position, 1.0);
#ifdef WATER
    vec3 swell = swells(world.xz, u_time) * u_waves;
    world.y += swell.x;
    v_world = world.xyz;
#endif
    v_uv = a_uv * u_uvScale;
    v_color = a_color * i_color;
    v_light = vec3(1.0);
    vec3 sun = vec3(0.0);
    vec3 n = vec3(0.0, 1.0, 0.0);
    if (u_lit) {
        // For rotation times scale, the inverse transpose is the matrix itself
        // with each axis divided by its squared length: exact, and far cheaper.
        mat3 m = mat3(i_world);
        vec3 axisScale = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
        n = normalize(m * (a_normal / axisScale));
#ifdef WATER
        n = normalize(vec3(-swell.y, 1.0, -swell.z));
#endif
        float diffuse = max(dot(n, u_toLight), 0.0);
        // Hemisphere ambient: sky from above, ground bounce from below.
        vec3 hemisphere = mix(u_groundTint, u_skyTint, n.y * 0.5 + 0.5);
        v_light = u_ambient * hemisphere;
        sun = u_lightColor * diffuse;
        // A rim along the silhouette, so a figure stands off the ground behind it.
        vec3 toEye = normalize(u_cameraPosition - world.xyz);
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        v_light += (u_lightColor + u_skyTint) * (u_rim * edge * edge * edge);
        if (u_shine > 0.0) {
            // Polished metal and glass: the sun's highlight, and the sky at grazing angles.
            float highlight = pow(max(dot(n, normalize(u_toLight + toEye)), 0.0), 32.0);
            sun += u_lightColor * (u_shine * highlight * sign(diffuse));
            v_light += u_skyTint * (u_shine * 0.35 * edge * edge);
        }
    }
#ifdef SUN_SHADOWS
    v_sun = sun;
    // Pushed out along the normal by about a texel: no self-shadowing speckle.
    vec4 shadow = u_shadowViewProjection * vec4(world.xyz + n * u_shadowNormalOffset, 1.0);
    v_shadow = shadow.xyz * 0.5 + 0.5;
#else
    v_light += sun;
#endif
    v_fog = 0.0;
    if (u_fog.x > 0.5) {
        float distance = length(world.xyz - u_cameraPosition);
        v_fog = u_fog.x < 1.5 ? clamp((distance - u_fog.y) / max(u_fog.z - u_fog.y, 0.001), 0.0, 1.0)
                              : 1.0 - exp(-u_fog.w * max(distance - u_fog.y, 0.0));
    }
    gl_Position = u_viewProjection * world;
}
)";

// Vertex colour carries baked ambient occlusion. With sun shadows the sun's
// share of the light is scaled by four filtered lookups of the shadow map
// (each a 2x2 comparison): a soft edge about two texels wide. WATER, a
// program of its own drawn only for water, moves the surface in swells,
// ripples it per pixel and mirrors the sky.
const char* const kWorldFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_texture;
uniform vec3 u_fogColor;
out vec4 fragColor;
#ifdef WATER
in highp vec3 v_world;
uniform highp float u_time;
uniform highp float u_waves;
uniform highp vec3 u_cameraPosition;
uniform highp vec3 u_toLight;
uniform highp vec3 u_lightColor;
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
// Ripples over the swells, per pixel: the slope along x and z. Four trains
// of unrelated direction and length, so no lattice shows.
vec2 ripples(highp vec2 p, highp float t) {
    const vec2 d0 = vec2(0.60, 0.80), d1 = vec2(-0.87, 0.49), d2 = vec2(0.28, -0.96), d3 = vec2(-0.42, -0.91);
    highp float a0 = dot(d0, p) * 1.7 + t * 2.7;
    highp float a1 = dot(d1, p) * 2.9 + t * 3.9;
    highp float a2 = dot(d2, p) * 4.3 + t * 4.8;
    highp float a3 = dot(d3, p) * 1.1 + t * 2.1;
    return 0.30 * 1.7 * cos(a0) * d0 + 0.25 * 2.9 * cos(a1) * d1 + 0.15 * 4.3 * cos(a2) * d2
         + 0.30 * 1.1 * cos(a3) * d3;
}
// The sky a ray leaving the water sees (its gradient), the sun's glint, and
// how much of it the water reflects: little looking down, nearly all at a
// grazing angle (Schlick's fresnel).
vec3 reflectSky(vec3 base) {
    highp vec3 eye = u_cameraPosition - v_world;
    // Ripples finer than a pixel fade out with distance instead of shimmering.
    float fade = 25.0 / (25.0 + length(eye));
    vec2 slope = ripples(v_world.xz, u_time) * ((0.06 + 0.25 * u_waves) * fade);
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = normalize(eye);
    vec3 r = reflect(-toEye, n);
    vec3 sky = mix(u_skyHorizon, u_skyZenith, sqrt(clamp(r.y, 0.0, 1.0)));
    sky += u_lightColor * pow(max(dot(r, u_toLight), 0.0), 180.0) * 1.5;
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float fresnel = 0.02 + 0.98 * facing * facing * facing * facing * facing;
    return mix(base, sky, fresnel);
}
#endif
#ifdef SUN_SHADOWS
precision highp sampler2DShadow;
in vec3 v_sun;
in highp vec3 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform highp float u_shadowTexel;
float sunVisible() {
    highp vec3 p = v_shadow;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    highp float t = u_shadowTexel;
    float lit = texture(u_shadowMap, vec3(p.xy + vec2(-t, -t), p.z)) + texture(u_shadowMap, vec3(p.xy + vec2(t, -t), p.z))
              + texture(u_shadowMap, vec3(p.xy + vec2(-t, t), p.z)) + texture(u_shadowMap, vec3(p.xy + vec2(t, t), p.z));
    return lit * 0.25;
}
#endif
void main() {
    vec4 base = texture(u_texture, v_uv) * v_color;
#ifdef SUN_SHADOWS
    vec3 light = v_light + v_sun * sunVisible();
#else
    vec3 light = v_light;
#endif
#ifdef WATER
    fragColor = vec4(mix(reflectSky(base.rgb * light), u_fogColor, v_fog), base.a);
#else
    fragColor = vec4(mix(base.rgb * light, u_fogColor, v_fog), base.a);
#endif
}
)";

// Shadow casters: depth only, the same instancing as the world program.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_world;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (i_world * vec4(a_position, 1.0));
}
)";

// Nothing is written here because the depth buffer takes its value from gl_Position, yet an ES
// program still needs a fragment stage to link. There is no texture read or discard, so a
// transparent texel makes no hole in a shadow: triangles cast as solid. The vertex text above
// reads i_world from location 4 like the world program, so a mesh's vertex array serves both. It
// does not apply the water's swells.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Returns a copy with a valueless #define added; the constant itself stays as it is. Calling it
// again on the result combines variants, as for water with sun shadows. The later name then lands
// above the earlier one, which makes no difference between bare names. The caller owns the string,
// so a c_str() taken from it is good only while that string lives.
std::string withDefine(const char* source, const char* name) {
    std::string text(source);
    // GLSL ES accepts #version 300 es only on the very first line, so the define must go below it.
    // In these texts the first line break is at index 15 and the insertion at 16, the start of the
    // second line. For the same reason the raw strings open with #version directly after the
    // parenthesis: a line break there would push it down and the define would land above it.
    const std::size_t lineEnd = text.find('\n');
    // The added line brings its own line break, so what followed still starts on a fresh line.
    // Line numbers in the driver's compile log move down by one for each define added.
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, std::string("#define ") + name + "\n");
    return text;
}

// Cloud density 0..1 at a point of the cloud plane, in tiles: value noise
// hashed from integers, four octaves, each repeating over a whole tile, so a
// drift by whole tiles (the frame clock's wrap) shows nothing. Arithmetic
// only: on the software rasteriser a texture read costs its vertex stage and
// start-up far more.
const char* const kCloudNoise = R"(
float cloudHash(vec2 cell, float period) {
    highp uvec2 q = uvec2(mod(cell, period)) * uvec2(1597334673u, 3812015801u);
    highp uint n = (q.x ^ q.y) * 1597334673u;
    return float(n >> 8u) * (1.0 / 16777215.0);
}
float cloudNoise(vec2 p, float period) {
    vec2 cell = floor(p);
    vec2 f = p - cell;
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(cloudHash(cell, period), cloudHash(cell + vec2(1.0, 0.0), period), u.x),
               mix(cloudHash(cell + vec2(0.0, 1.0), period), cloudHash(cell + vec2(1.0), period), u.x), u.y);
}
float cloudDensity(vec2 plane) {
    vec2 p = plane * 5.0;
    float period = 5.0;
    float sum = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * cloudNoise(p, period);
        p *= 2.0;
        period *= 2.0;
        weight *= 0.5;
    }
    // From the noise's narrow middle band to the whole range.
    return clamp(0.5 + 2.2 * (sum / 0.9375 - 0.5), 0.0, 1.0);
}
)";

// A screen-covering grid at the far plane, built from gl_VertexID (no vertex
// buffer). The gradient, the sun's glow, the haze over the horizon and the
// clouds are worked out per vertex: the sky varies slowly, and the fragment
// stage, the software rasteriser's bottleneck, only writes the colour.
// CLOUDS_PER_PIXEL (High) works the clouds out per pixel instead and adds
// the sun's disc. Clouds lie on a plane overhead, drifting with time.
// Drawn after opaque geometry, so depth testing skips covered pixels.
const std::string kSkyVertexText = std::string(R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_cloudColor;
uniform float u_haze;
uniform vec2 u_cloudShape; // threshold, drift in tiles
out vec3 v_color;
#ifdef CLOUDS_PER_PIXEL
out vec3 v_direction;
#endif
)") + kCloudNoise + R"(
const vec2 kGrid = vec2(48.0, 27.0); // cells across and down (sky/SkyGrid.h)
void main() {
    // The corner's number, drawn through the grid's indices: row by row.
    int columns = int(kGrid.x) + 1;
    vec2 corner = vec2(float(gl_VertexID % columns), float(gl_VertexID / columns));
    vec2 ndc = corner / kGrid * 2.0 - 1.0;
    vec4 nearPoint = u_inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float h = dir.y;
    vec3 color = h >= 0.0 ? mix(u_horizon, u_zenith, sqrt(h)) : mix(u_horizon, u_ground, sqrt(sqrt(-h)));
    float sun = max(dot(dir, u_toSun), 0.0);
    color += u_sunColor * (pow(sun, 24.0) * 0.35 + pow(sun, 4.0) * 0.08);
    // Haze: the air near the horizon thickens to the horizon colour, which the fog shares.
    color = mix(color, u_horizon, u_haze * exp(-abs(h) * 9.0));
#ifdef CLOUDS_PER_PIXEL
    v_direction = dir;
#else
    if (u_cloudShape.x <= 1.0 && h > 0.0) {
        vec2 plane = dir.xz / (h + 0.12) * 0.22 + vec2(u_cloudShape.y, 0.0);
        float cloud = smoothstep(u_cloudShape.x, u_cloudShape.x + 0.22, cloudDensity(plane)) * smoothstep(0.0, 0.2, h);
        // Sunward edges bright, bellies grey; far clouds sink into the haze.
        vec3 shade = u_cloudColor * (0.74 + 0.3 * sun);
        color = mix(color, shade, cloud * (1.0 - 0.6 * u_haze * (1.0 - h)));
    }
#endif
    v_color = color;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";
const char* const kSkyVertex = kSkyVertexText.c_str();

// The noise is spliced in inside the #ifdef, after the switch to highp, so its coordinates keep
// their precision and the plain variant compiles none of it. A cloud threshold above 1 turns the
// clouds off. With threshold 0.5, a density of 0.61 is halfway up the 0.22 wide edge and gives
// 0.5; at dir.y = 0.1 the horizon fade gives another 0.5, so the cover is 0.25. The sun's disc is
// full within about 1.15 degrees of the sun and gone by about 1.7; the clouds are mixed in after
// it and so cover it.
const std::string kSkyFragmentText = std::string(R"(#version 300 es
precision mediump float;
in vec3 v_color;
out vec4 fragColor;
#ifdef CLOUDS_PER_PIXEL
in vec3 v_direction;
// Shared with the vertex stage, so of its precision.
uniform highp vec3 u_toSun;
uniform highp vec3 u_sunColor;
uniform highp vec3 u_cloudColor;
uniform highp float u_haze;
uniform highp vec2 u_cloudShape;
precision highp float;
)") + kCloudNoise + R"(
#endif
void main() {
#ifdef CLOUDS_PER_PIXEL
    highp vec3 dir = normalize(v_direction);
    float cloud = 0.0;
    if (u_cloudShape.x <= 1.0 && dir.y > 0.0) {
        highp vec2 plane = dir.xz / (dir.y + 0.12) * 0.22 + vec2(u_cloudShape.y, 0.0);
        cloud = smoothstep(u_cloudShape.x, u_cloudShape.x + 0.22, cloudDensity(plane)) * smoothstep(0.0, 0.2, dir.y);
    }
    float toSun = dot(dir, u_toSun);
    vec3 sky = v_color + u_sunColor * (smoothstep(0.99955, 0.9998, toSun) * 1.6);
    vec3 shade = u_cloudColor * (0.74 + 0.3 * max(toSun, 0.0));
    fragColor = vec4(mix(sky, shade, cloud * (1.0 - 0.6 * u_haze * (1.0 - dir.y))), 1.0);
#else
    fragColor = vec4(v_color, 1.0);
#endif
}
)";
// Like kSkyVertex, this points into the string defined just above it, so that order has to stay
// and the string must not change. Both are filled in at run time during start-up, so another
// file's static initialiser could still find them null. CLOUDS_PER_PIXEL has to go into both sky
// texts: given to the vertex stage alone it leaves the clouds out altogether, and given to the
// fragment stage alone v_direction has no source and the link fails.
const char* const kSkyFragment = kSkyFragmentText.c_str();

// UI and particles. Glyphs carry a distance field (one channel) and draw with
// GLYPHS defined, so the rest of the interface pays nothing for their samples.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_distanceField;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
out float v_distanceField;
#ifdef SOFT_PARTICLES
layout(location = 4) in float a_softDistance;
out float v_softDistance;
#endif
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_distanceField = a_distanceField;
#ifdef SOFT_PARTICLES
    v_softDistance = a_softDistance;
#endif
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// In a glyph atlas 0.5 is the outline. If the field changes by 0.2 across a pixel, w is 0.075 and
// the edge runs from 0.425 to 0.575; the floor of 0.001 keeps smoothstep's two limits apart.
// distanceFromEye undoes a perspective projection: with near 1 and far 3 the terms are -2 and -3,
// so depth 0 gives 1 and depth 1 gives 3. A gap of 0.2 with a soft distance of 0.5 leaves 0.4 of
// the alpha, and a soft distance of 0 gives a hard cut. The depth texture must match the target
// pixel for pixel, since it is fetched by gl_FragCoord.
const char* const kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in float v_distanceField;
uniform sampler2D u_texture;
out vec4 fragColor;
#ifdef SOFT_PARTICLES
// Particles fade over their soft distance (metres) in front of the world's
// surface instead of cutting a line into it; behind it they are hidden.
in float v_softDistance;
uniform highp sampler2D u_sceneDepth;
uniform vec2 u_depthTerms; // the projection's [2][2] and [3][2]
float distanceFromEye(float windowDepth) { return u_depthTerms.y / (windowDepth * 2.0 - 1.0 + u_depthTerms.x); }
#endif
void main() {
    vec4 texel = texture(u_texture, v_uv);
#ifdef GLYPHS
    // Glyph atlases are one channel (.r). Four samples a pixel: a stroke
    // thinner than a pixel (small text) covers the pixels it crosses instead
    // of falling between their centres; fwidth keeps the edge about a pixel soft.
    vec2 ux = dFdx(v_uv) * 0.25;
    vec2 uy = dFdy(v_uv) * 0.25;
    float w = max(fwidth(texel.r) * 0.375, 0.001);
    float a = smoothstep(0.5 - w, 0.5 + w, texture(u_texture, v_uv - ux - uy).r) +
              smoothstep(0.5 - w, 0.5 + w, texture(u_texture, v_uv + ux - uy).r) +
              smoothstep(0.5 - w, 0.5 + w, texture(u_texture, v_uv - ux + uy).r) +
              smoothstep(0.5 - w, 0.5 + w, texture(u_texture, v_uv + ux + uy).r);
    fragColor = vec4(v_color.rgb, v_color.a * a * 0.25);
#else
    fragColor = texel * v_color;
#endif
#ifdef SOFT_PARTICLES
    float surface = distanceFromEye(texelFetch(u_sceneDepth, ivec2(gl_FragCoord.xy), 0).r);
    float gap = surface - distanceFromEye(gl_FragCoord.z);
    fragColor.a *= v_softDistance > 0.0 ? clamp(gap / v_softDistance, 0.0, 1.0) : step(0.0, gap);
#endif
}
)";

} // namespace rl::shaders
