#include "platform/render/GlShaderSources.h"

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
#ifdef SUN_SHADOWS
uniform mat4 u_shadowViewProjection;
uniform float u_shadowNormalOffset;
out vec3 v_sun;
out highp vec3 v_shadow;
#endif
void main() {
    vec4 world = i_world * vec4(a_position, 1.0);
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
// (each a 2x2 comparison): a soft edge about two texels wide.
const char* const kWorldFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_texture;
uniform vec3 u_fogColor;
out vec4 fragColor;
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
    fragColor = vec4(mix(base.rgb * light, u_fogColor, v_fog), base.a);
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

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

std::string withDefine(const char* source, const char* name) {
    std::string text(source);
    const std::size_t lineEnd = text.find('\n');
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, std::string("#define ") + name + "\n");
    return text;
}

// A screen-covering grid at the far plane, built from gl_VertexID (no vertex
// buffer). The gradient is worked out per vertex: the sky varies slowly, and the
// fragment stage, the software rasteriser's bottleneck, just writes a colour.
// Drawn after opaque geometry, so depth testing skips covered pixels.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
out vec3 v_color;
const vec2 kGrid = vec2(24.0, 16.0);
void main() {
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID - cell * 6;
    // Two triangles per cell: corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    vec2 offset = corner == 1 ? vec2(1.0, 0.0) : corner == 2 || corner == 4 ? vec2(1.0) : corner == 5 ? vec2(0.0, 1.0) : vec2(0.0);
    vec2 cellXY = vec2(float(cell % int(kGrid.x)), float(cell / int(kGrid.x)));
    vec2 ndc = (cellXY + offset) / kGrid * 2.0 - 1.0;
    vec4 nearPoint = u_inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float h = dir.y;
    vec3 color = h >= 0.0 ? mix(u_horizon, u_zenith, sqrt(h)) : mix(u_horizon, u_ground, sqrt(sqrt(-h)));
    float sun = max(dot(dir, u_toSun), 0.0);
    color += u_sunColor * (pow(sun, 24.0) * 0.35 + pow(sun, 4.0) * 0.08);
    v_color = color;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 v_color;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_color, 1.0);
}
)";

// UI and particles. Glyphs carry a distance field in alpha; fwidth keeps the
// edge one pixel soft at any size.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_distanceField;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
out float v_distanceField;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_distanceField = a_distanceField;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in float v_distanceField;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (v_distanceField > 0.5) {
        float d = texel.a;
        float w = max(fwidth(d) * 0.75, 0.001);
        fragColor = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = texel * v_color;
    }
}
)";

} // namespace rl::shaders
