/*
 * Supplies shader text that is joined into programs before compiling. `Scene` has to precede the
 * surface and sky stages, which use its names without declaring them, and a `#version` line has to
 * precede everything. Defines such as LIT or SKINNED select the surface code; both surface stages
 * need the same set, as it also decides which values pass between them. Sky and hatching take no
 * vertex data: `ScreenVertex` makes their triangle from `gl_VertexID` and hands on the screen
 * position. Surfaces fade into `SkyColor`, which the sky also starts from, so distant things melt
 * into what is drawn behind them.
 */
#pragma once

// GLSL sources. Colours arrive as they are shown on screen; squaring makes them linear for
// lighting, and a square root brings them back.

#include <string_view>

namespace engine::gl::shaders {

/// What one camera's shaders share. `SceneUniforms` mirrors the block.
inline constexpr std::string_view Scene = R"(
layout(std140) uniform Scene {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec4 eye;          // w: seconds
    vec4 toLight;      // w: one texel of the shadow map, in its own space
    vec4 sunLight;     // w: one texel of the shadow map, in metres
    vec4 skyLight;     // w: night glow
    vec4 groundLight;  // w: number of lamps
    vec4 zenith;       // w: stars
    vec4 horizon;      // w: cloud cover
    vec4 cloud;        // w: rotation of the sky, in radians
    vec4 halo;         // w: 1 for the sun, 0 for the moon
    vec4 fog;          // start, 1 / length, 1 if it takes the sky's gradient
    vec4 subject;      // the middle of what the camera shows
    vec4 subjectSize;  // half the size of what stays clear in front of it
    vec4 lampPlaces[4];  // w: 1 / range
    vec4 lampColors[4];
};

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    low *= low;
    float sunward = max(dot(direction, toLight.xyz), 0.0);
    sunward *= sunward;
    sunward *= sunward;
    vec3 sky = mix(zenith.rgb, horizon.rgb, low);
    return mix(horizon.rgb, mix(sky, halo.rgb, sunward * (0.12 + 0.5 * low)), fog.z);
}
)";

// Places a vertex by three matrix rows, stored as the columns of a `mat3x4`, hence the vector on
// the left of each product. SKINNED replaces the instance's matrix instead of adding to it, so the
// bones must already lead to world space; a weight of 51 gives 51 / 255 = 0.2 to the second bone.
// Dividing the normal by the squared scale before transforming it keeps it upright on stretched
// things: a scale of 2 turns x into x / 4 * 2 = x / 2. A scale of zero would break that division.
// Glow alpha is the least share that shows by day; night glow can raise it.
inline constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 albedo;
layout(location = 4) in vec4 glow;
layout(location = 5) in vec4 skin;  // two bones, the second's weight, gloss
layout(location = 6) in vec4 worldRow0;
layout(location = 7) in vec4 worldRow1;
layout(location = 8) in vec4 worldRow2;
layout(location = 9) in vec4 tint;

uniform vec4 color;
#ifdef SKINNED
uniform mat3x4 bones[64];
#endif

#ifndef DEPTH_ONLY
out vec3 vPlace;
out vec4 vAlbedo;
#ifdef LIT
out vec4 vNormal;  // w: gloss
out vec3 vGlow;
#endif
#if defined(TEXTURED) || defined(PULSE)
out vec2 vUv;
#endif
#endif

void main() {
    mat3x4 world = mat3x4(worldRow0, worldRow1, worldRow2);
#ifdef SKINNED
    float second = skin.z / 255.0;
    world = bones[int(skin.x)] * (1.0 - second) + bones[int(skin.y)] * second;
#endif
    vec3 place = vec4(position, 1.0) * world;
    gl_Position = viewProjection * vec4(place, 1.0);
#ifndef DEPTH_ONLY
    vPlace = place;
    vAlbedo = albedo * tint * color;
#ifdef LIT
    vec3 squaredScale = world[0].xyz * world[0].xyz + world[1].xyz * world[1].xyz + world[2].xyz * world[2].xyz;
    vNormal = vec4(normalize(vec4(normal / squaredScale, 0.0) * world), skin.w / 255.0);
    vGlow = glow.rgb * glow.rgb * max(glow.a, skyLight.w) * 0.95;
#endif
#if defined(TEXTURED) || defined(PULSE)
    vUv = uv;
#endif
#endif
}
)";

// Depth comes from the rasteriser, so nothing is left to compute. It belongs with the DEPTH_ONLY
// vertex stage, which passes no values on. No texture is read here, so a see-through texel writes
// depth just like a solid one.
inline constexpr std::string_view DepthFragment = "void main() {}";

// Builds paint from textures, lights it, fades what is in the way, then mixes in haze. MAPS reads
// `uv`, which exists just in the plain TEXTURED branch, so it can't go with PANES or without
// TEXTURED. `Shown` leaves light up to 0.7 alone and squeezes the rest below 1: 1.0 becomes 0.7 +
// 0.3 / 2 = 0.85 before the square root. Shadows are sampled a little along the normal, against
// self-shadowing, and fade to full sun near the map's rim. BLENDED output is multiplied by alpha
// already, so the blend function must not do it again; additive things write zero alpha and fade
// to black in haze.
inline constexpr std::string_view SurfaceFragment = R"(
in vec3 vPlace;
in vec4 vAlbedo;
#ifdef LIT
in vec4 vNormal;
in vec3 vGlow;
#endif
#if defined(TEXTURED) || defined(PULSE)
in vec2 vUv;
#endif
out vec4 result;

uniform vec4 mainTiling;
uniform vec4 noiseTiling;  // for water: the offset of the ripples and of the swell
uniform vec4 emission;     // w: progress
uniform vec4 surface;      // 1 if the sun lights it, 1 if it takes shadows, 1 if it is additive
uniform sampler2D mainTexture;
uniform sampler2D noiseTexture;
uniform sampler2D emissionMap;
uniform highp sampler2DShadow shadowMap;

// 1 in the sun, 0 in shadow.
float Sunlit(vec3 normal) {
#ifdef SHADOWS
    vec3 at = (shadowMatrix * vec4(vPlace + normal * sunLight.w * 1.6, 1.0)).xyz;
    vec2 reach = vec2(0.9, 0.35) * toLight.w;
    float lit = texture(shadowMap, at + vec3(reach.x, reach.y, 0.0)) + texture(shadowMap, at + vec3(-reach.y, reach.x, 0.0))
              + texture(shadowMap, at - vec3(reach.x, reach.y, 0.0)) + texture(shadowMap, at - vec3(-reach.y, reach.x, 0.0));
    float rim = smoothstep(0.42, 0.5, length(at.xy - 0.5));
    return mix(lit / 4.0, 1.0, max(rim, 1.0 - surface.y));
#else
    return 1.0;
#endif
}

// Linear light to screen colour; bright light rolls off instead of clipping.
vec3 Shown(vec3 light) {
    vec3 over = max(light - 0.7, 0.0);
    return sqrt(min(light, 0.7) + over / (1.0 + over / 0.3));
}

float Glint(vec3 mirrored, float tightness) {
    float miss = 1.0 + (1.0 - dot(mirrored, toLight.xyz)) * tightness;
    return 1.0 / (miss * miss);
}

#ifdef LIT
vec3 Lamps(vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < int(groundLight.w); ++i) {
        vec3 toLamp = lampPlaces[i].xyz - vPlace;
        float away = length(toLamp);
        float reach = max(1.0 - away * lampPlaces[i].w, 0.0);
        light += lampColors[i].rgb * reach * reach * max(0.25 + 0.75 * dot(normal, toLamp) / away, 0.0);
    }
#endif
    return light;
}

// shine: how much of the gloss and of the glow shows.
vec3 Lit(vec3 albedo, vec3 emitted, vec3 ray, vec2 shine) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal.xyz : -vNormal.xyz);
#ifdef MOTTLED
    float stains = texture(noiseTexture, vPlace.xz / 37.0).a + 0.22 * texture(noiseTexture, vPlace.zx / 2.9).a - 0.58;
    albedo *= 1.0 + 0.15 * stains * step(0.95, normal.y - vNormal.w);  // level, matt ground only
#endif
    float facing = dot(normal, toLight.xyz);
    vec3 sun = sunLight.rgb * surface.x * Sunlit(normal);
    // The sky is brighter round the sun, which keeps two shaded walls apart.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, 0.55 + 0.45 * normal.y) * (1.0 + 0.12 * facing + 0.1 * normal.x);
    vec3 light = albedo * albedo * (ambient + sun * max(facing, 0.0) + Lamps(normal));

    vec3 mirrored = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    vec3 sky = mix(horizon.rgb, zenith.rgb, clamp(mirrored.y * 1.5, 0.0, 1.0)) * clamp(1.0 + mirrored.y, 0.5, 1.0);
    float gloss = vNormal.w * shine.x;
    light = mix(light, sky * sky, gloss * gloss * (0.16 + 0.55 * grazing * grazing * grazing));
    light += sun * gloss * step(0.0, facing) * Glint(mirrored, 12.0 + 70.0 * gloss);
    return Shown(light + vGlow * shine.y + emitted * emitted);
}
#endif

#ifdef WATER
vec3 Water(vec4 paint, vec3 ray, float away) {
    vec2 at = vPlace.xz + mainTiling.zw * 10.0;
    vec3 swell = texture(noiseTexture, at / 70.0 + vec2(eye.w * 0.011, noiseTiling.z)).rgb - 0.5;
    vec3 ripple = texture(noiseTexture, at.yx / 17.0 + noiseTiling.xy - eye.w * vec2(0.022, 0.031)).rgb - 0.5;
    vec2 slope = (swell.gb + ripple.bg * 0.8) * 0.55 / (1.0 + away * 0.008);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 sun = sunLight.rgb * surface.x * Sunlit(vec3(0.0, 1.0, 0.0));
    vec3 daylight = skyLight.rgb + sun * max(dot(normal, toLight.xyz), 0.0) * 0.8;

    vec3 mirrored = reflect(ray, normal);
    vec3 sky = SkyColor(vec3(mirrored.x, abs(mirrored.y) + 0.08, mirrored.z));
    float grazing = 1.0 - abs(dot(ray, normal));
    grazing *= grazing;
    vec3 light = mix(paint.rgb * paint.rgb * daylight * (1.0 + swell.r), sky * sky, 0.04 + 0.55 * grazing * grazing);
    light += sun * 2.5 * Glint(mirrored, 260.0);

    float shore = 1.0 - paint.a;
    float surf = shore * (0.85 + 0.15 * sin(eye.w * 1.3 + shore * 9.0));
    float foam = smoothstep(0.42, 0.52, surf + ripple.r * 0.8 + swell.r * 0.45);
    return Shown(mix(light, daylight * 0.8, foam * 0.85));
}
#endif

void main() {
    vec3 ray = vPlace - eye.xyz;
    float away = length(ray);
    ray /= away;
    vec4 paint = vAlbedo;
    vec3 emitted = emission.rgb;
    vec2 shine = vec2(1.0);
#ifdef PANES
    vec4 texel = texture(mainTexture, vUv);
    float window = fract(floor(vUv.x) * 0.1031);
    window = fract(window * (window + 33.33) * 47.0);
    float shade = fract(window * 17.0);
    shine = (1.0 - texel.a) * vec2(1.0, step(window, paint.a) * (0.25 + 0.35 * shade + texel.r));
    paint = vec4(texel.rgb * mix(vec3(0.88 + 0.3 * shade), paint.rgb, texel.a), 1.0);
#elif defined(TEXTURED)
    vec2 uv = vUv * mainTiling.xy + mainTiling.zw;
    paint *= texture(mainTexture, uv);
#endif
#ifdef MAPS
    paint *= texture(noiseTexture, vUv * noiseTiling.xy + noiseTiling.zw);
    emitted *= texture(emissionMap, uv).rgb;
#endif
#ifdef PULSE
    float fromRing = abs(length(vUv - 0.5) * 2.0 - emission.w * 0.88);
    paint.a *= (1.0 - smoothstep(0.05, 0.12, fromRing)) * (1.0 - emission.w * emission.w);
#endif

#if defined(LIT)
    paint.rgb = Lit(paint.rgb, emitted, ray, shine);
#elif defined(WATER)
    paint = vec4(Water(paint, ray, away), 1.0);
#elif defined(HAZE)
    paint.rgb *= sqrt(skyLight.rgb + sunLight.rgb * 0.6);
#else
    paint.rgb += emitted;
#endif

#ifdef IN_THE_WAY
    // Faded, but see-through only where the ray passes the subject: by how near it passes, in the subject's own
    // size (1: at the rim of what stays clear), and whole a third farther out. And only before the point where it
    // passes nearest: what stands beside the subject or beyond it hides nothing of it, and is whole a little way
    // past its middle.
    vec3 from = (eye.xyz - subject.xyz) / subjectSize.xyz;
    vec3 along = ray / subjectSize.xyz;
    float passing = max(-dot(from, along) / dot(along, along), 0.0);
    float nearest = length(from + along * passing);
    float before = (passing - away) * length(along);
    float clear = (1.0 - smoothstep(1.0, 1.35, nearest)) * smoothstep(-0.1, 0.2, before);
    // Close to the eye it goes, by as much as it is faded, wherever it stands: there it would fill the side of the
    // view, or all of it, as a trunk does that the camera passes beside or through.
    float close = 1.0 - smoothstep(CLEAR_NEAR_EYE, WHOLE_FROM_EYE, away);
    paint.a = mix(mix(1.0, paint.a, clear), max(2.0 * paint.a - 1.0, 0.0), close);
    // It writes depth, as a solid thing does: what has gone must not, or it would hide its own parts behind it.
    if (paint.a < 1.0 / 255.0) discard;
#endif

    float haze = clamp((away - fog.x) * fog.y, 0.0, 1.0);
    vec3 seen = mix(paint.rgb, SkyColor(ray) * (1.0 - surface.z), haze);
#ifdef BLENDED
    result = vec4(seen, 1.0 - surface.z) * paint.a;
#else
    result = vec4(seen, 1.0);
#endif
}
)";

/// One triangle that covers the target, at the far plane.
inline constexpr std::string_view ScreenVertex = R"(
out vec2 vScreen;

void main() {
    vScreen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

// Layers stars, then sun or moon, then clouds, so that clouds cover what is behind them. Each
// star's centre lies between 0.2 and 0.8 of its cell, so its radius of 0.15 is never cut off at
// the cell's edge. The crescent is the moon's disc minus a shifted second one; for the sun,
// `halo.w` of 1 switches that cut off. Adding 0.28 to the height keeps the cloud projection finite
// at the horizon. Cloud cover lowers the noise threshold from 0.85 to 0.35, so noise of 0.5 is
// clear sky at cover 0 and cloud at cover 1. A second sample, slightly shifted, shades the clouds.
inline constexpr std::string_view SkyFragment = R"(
in vec2 vScreen;
out vec4 result;

uniform mat3 screenToRay;
uniform sampler2D noiseTexture;

vec3 Hash(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

float Stars(vec3 direction) {
    vec3 at = direction * 70.0;
    vec3 chance = Hash(floor(at));
    float near = 1.0 - smoothstep(0.03, 0.15, length(fract(at) - 0.2 - 0.6 * chance));
    return near * chance.x * (0.8 + 0.2 * sin(eye.w * 3.0 + chance.y * 40.0));
}

void main() {
    vec3 ray = normalize(screenToRay * vec3(vScreen, 1.0));
    vec3 sky = SkyColor(ray);
    float risen = smoothstep(0.0, 0.16, ray.y);
    vec2 turn = vec2(cos(cloud.w), sin(cloud.w));
    vec3 turned = vec3(ray.x * turn.x - ray.z * turn.y, ray.y, ray.x * turn.y + ray.z * turn.x);
    sky += Stars(turned) * zenith.w * risen;

    float fromSun = length(ray - toLight.xyz);
    float disc = 1.0 - smoothstep(0.030, 0.034, fromSun);
    float crescent = max(halo.w, smoothstep(0.024, 0.028, length(ray - normalize(toLight.xyz + vec3(0.016, 0.008, 0.0)))));
    float glare = mix(0.12, 0.7, halo.w) / (1.0 + fromSun * fromSun * 220.0);
    sky = mix(sky, vec3(1.0, 0.98, 0.9), min(disc * crescent + glare, 1.0) * smoothstep(-0.01, 0.03, ray.y));

    vec2 overhead = turned.xz / (max(ray.y, 0.0) + 0.28) * 0.2 + eye.w * vec2(0.0012, 0.0005);
    float body = textureLod(noiseTexture, overhead, 0.0).a;
    float higher = textureLod(noiseTexture, overhead - turned.xz * 0.012, 0.0).a;
    float edge = mix(0.85, 0.35, horizon.w);
    float cover = smoothstep(edge, edge + 0.045, body) * risen;
    float shade = clamp(0.25 + (higher - body) * 5.0 + (body - edge) * 1.2, 0.0, 1.0);
    vec3 lit = mix(cloud.rgb, mix(cloud.rgb, zenith.rgb, 0.4) * 0.92, shade);
    result = vec4(mix(sky, lit, cover * 0.94), 1.0);
}
)";

/// A pen drawing on cream paper: the picture's outlines inked, its darks hatched in one direction more for each step
/// down, a wash of its colours left faintly under the ink, and the strokes wavering a few times a second. Widths are
/// for a picture 720 pixels high and grow with it.
inline constexpr std::string_view CrosshatchFragment = R"(
in vec2 vScreen;
out vec4 result;

uniform sampler2D picture;
uniform vec2 hatch;  // line width in pixels, seconds

float Stroke(float across, float width) {
    return 1.0 - smoothstep(0.0, 1.0, abs(mod(across, width * 5.0) - width * 2.5) - width * 0.5 + 0.5);
}

float Brightness(vec2 uv) {
    return dot(texture(picture, uv).rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    vec2 size = vec2(textureSize(picture, 0));
    float width = hatch.x * max(1.0, size.y / 720.0);
    vec2 uv = vScreen * 0.5 + 0.5;
    vec3 source = texture(picture, uv).rgb;
    float brightness = dot(source, vec3(0.3, 0.59, 0.11));

    vec2 offset = vec2(width, 0.0) / size;
    float across = Brightness(uv + offset.xy) - Brightness(uv - offset.xy);
    float along = Brightness(uv + offset.yx) - Brightness(uv - offset.yx);
    float outline = smoothstep(0.07, 0.2, length(vec2(across, along)));

    vec2 at = gl_FragCoord.xy + sin(gl_FragCoord.yx * 0.04 + floor(hatch.y * 6.0)) * 0.8 * width / hatch.x;
    float rising = at.x - at.y, falling = at.x + at.y, between = width * 2.5;
    vec4 strokes = vec4(Stroke(rising, width), Stroke(falling, width), Stroke(rising + between, width),
                        Stroke(falling + between, width));
    float shading = min(dot(strokes, step(brightness, vec4(0.62, 0.46, 0.32, 0.18))), 1.0);

    vec3 paper = vec3(0.96, 0.93, 0.85);
    vec3 wash = mix(paper, paper * mix(vec3(brightness), source, 0.35), 0.3);
    float edge = smoothstep(0.35, 0.75, length(vScreen * vec2(0.8, 1.0)));
    vec3 ink = vec3(0.1, 0.11, 0.17);
    result = vec4(mix(wash * (1.0 - 0.35 * edge), ink, max(shading * 0.85, outline)), 1.0);
}
)";

}  // namespace engine::gl::shaders
