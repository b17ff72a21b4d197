#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class Shading {
    Lit,    ///< sun, sky light, lamps and shadows
    Haze,   ///< as bright as the day, whichever way it faces; cheap: smoke, spray
    Unlit,  ///< its colours as they are
    Water,  ///< moving waves on a level surface; vertex alpha below 1 is foam
    Pulse,  ///< unlit: a ring that grows from the middle of the UV square and fades as `Progress` climbs
};

enum class Blending {
    Opaque,  ///< turns into `Alpha` while the material's colour has an alpha below 1
    Alpha,
    Additive,
};

/// How a texture lies on a surface: uv × `Scale` + `Offset`.
struct Tiling {
    Vec2 Scale{1};
    Vec2 Offset;
};

/// How a surface looks. Its colour is vertex colour × `Color` × `MainTexture`.
/// A change shows at once on every renderer that shares the material.
struct Material {
    std::string Name;
    engine::Shading Shading = engine::Shading::Lit;
    engine::Blending Blending = engine::Blending::Opaque;
    engine::Color Color;

    TexturePtr MainTexture;  ///< "_MainTex"
    Tiling MainTiling;       ///< its offset also makes water drift
    TexturePtr Noise;        ///< "_Noise": a second texture, multiplied in
    Tiling NoiseTiling;
    Tiling BumpTiling;      ///< "_BumpMap": its offset moves the fine ripples of water
    float SwellOffset = 0;  ///< "_OffsetYHeightMap": moves the long waves of water; repeats at 1

    engine::Color EmissionColor{0, 0, 0, 1};  ///< "_EmissionColor": added, whatever the light
    TexturePtr EmissionMap;                   ///< "_EmissionMap": multiplies `EmissionColor`

    float Progress = 1;  ///< "_Progress": the share of a line that shows, or the phase of a `Pulse`
    /// For lit, opaque facades: `MainTexture` is glass where its alpha is 0. Gloss and glow then show only there, and
    /// the vertex colour everywhere else. Each whole step of u is one window; vertex alpha is the share of them that
    /// glow.
    bool HasPanes = false;
    bool TwoSided = false;
    bool NightOnly = false;  ///< fades in with `Lighting::NightGlow`: pools of lamplight, headlight beams
    /// For what is whole until it is faded: while `Color`'s alpha is below 1 it shows that alpha only where it stands
    /// in front of the camera's `Subject`, and is drawn whole elsewhere, so that it still reads as itself. Close to the
    /// eye, where it would fill the side of the view, it goes: faded half away, it is not drawn within `ClearNearEye`
    /// metres of the eye, and is as it would be elsewhere from `WholeFromEye` metres. Faded, it hides what lies behind
    /// it, its own other parts among them, as a solid thing does.
    bool FadesOnlyInTheWay = false;
    static constexpr float ClearNearEye = 1.0f, WholeFromEye = 1.6f;

    /// The material whose draw calls this one joins, where the two share a mesh (see `Materials::Twin`).
    std::shared_ptr<const Material> DrawnWith;
};

using MaterialPtr = std::shared_ptr<Material>;

namespace Materials {
/// The lit, opaque material that renderers start with. It is shared: do not change it.
const MaterialPtr& Standard();

// Each of these makes a new material.
MaterialPtr Lit(Color color = Color::White, std::string name = {});
MaterialPtr Unlit(Color color = Color::White, TexturePtr texture = {});
/// Lit and see-through by the alpha of `color` and of the vertices: glass, bubbles.
MaterialPtr Translucent(Color color = Color::White, TexturePtr texture = {});
/// Unlit, see-through and two-sided: icons, markers, flames.
MaterialPtr Overlay(Color color = Color::White, TexturePtr texture = {});
/// Unlit, two-sided and added to what is behind it: sparks, beams, halos.
MaterialPtr Additive(Color color = Color::White, TexturePtr texture = {});
MaterialPtr Water(Color color = Color::White);
/// A copy of `model` with a colour of its own, drawn in one call with the model's other twins wherever they share a
/// mesh: so that each of many copies of one thing can be faded alone. A twin may differ from its model in `Color`
/// alone.
MaterialPtr Twin(const MaterialPtr& model);
}  // namespace Materials

}  // namespace engine
