/*
 * Draws small white opacity textures in code and wraps them in the materials that effects share.
 * Mask runs a shape function over the square, Cloud does its own noise, and Library pairs the
 * results with a way of shading. Everything is built together at the first call of any getter.
 */
#include "content/effects/EffectMaterials.h"

#include "core/Game.h"

namespace game::content::EffectMaterials {

namespace {

constexpr int Texels = 64;

/// `shape` takes a point of the square from -1 to 1 and gives the opacity there.
TexturePtr Mask(float (*shape)(Vec2)) {
    return Texture::Generate(Texels, Texels,
                             [shape](Vec2 uv) { return Color::White.WithAlpha(shape(uv * 2.f - 1.f)); });
}

// Squaring bends the straight fall-off: halfway out the opacity is 0.25, not 0.5.
float SoftDot(Vec2 point) {
    return Square(InverseLerp(1, 0, Length(point)));
}
float SharpDot(Vec2 point) {
    return InverseLerp(0.95f, 0.7f, Length(point));
}
// The product peaks at 0.9 of the radius, with a soft inner slope and a steep outer one.
float Ring(Vec2 point) {
    return InverseLerp(0.97f, 0.9f, Length(point)) * Square(InverseLerp(0.6f, 0.9f, Length(point)));
}
float Band(Vec2 point) {
    return InverseLerp(0.95f, 0.4f, std::abs(point.y));
}

// Dropping the sine's sign gives seven spikes from a factor of 3.5 and lets the two ends of
// atan2's range meet without a seam.
float Spikes(Vec2 point) {
    const float spike = Square(1 - std::abs(std::sin(3.5f * std::atan2(point.y, point.x))));
    const float reach = Lerp(0.42f, 0.98f, spike);
    return InverseLerp(reach, reach * 0.6f, Length(point));
}

/// A dot with a ragged, soft rim and a mottled inside.
Color Cloud(Vec2 uv) {
    // Coarse noise shapes the lumps and fine noise roughens them. The weights sum to 1.
    const float billow = 0.7f * Noise(uv.x * 3.3f + 7, uv.y * 3.3f) + 0.3f * Noise(uv.x * 7, uv.y * 7 + 3);
    const float reach = Lerp(0.55f, 1, InverseLerp(0.25f, 0.7f, billow));
    const float opacity = SmoothStep(0, 1, InverseLerp(reach, reach * 0.55f, Length(uv * 2.f - 1.f)));
    return Color::White.Shaded(Lerp(0.86f, 1.06f, billow)).WithAlpha(opacity);
}

TexturePtr CloudTexture() {
    static const TexturePtr texture = Texture::Generate(Texels, Texels, Cloud);
    return texture;
}

MaterialPtr InDaylight(TexturePtr texture) {
    MaterialPtr material = Materials::Translucent(Color::White, std::move(texture));
    material->Shading = Shading::Haze;
    material->TwoSided = true;
    return material;
}

// Changes the material it is given, so it must not be handed one that is also used by day.
MaterialPtr AtNightOnly(MaterialPtr material) {
    material->NightOnly = true;
    return material;
}

// Order matters: members are initialised as declared, and Spark and NightPool read the textures of
// Drop and Halo.
struct Library {
    MaterialPtr Puff = InDaylight(CloudTexture());
    MaterialPtr Flame = Materials::Overlay(Color::White, CloudTexture());
    MaterialPtr Drop = InDaylight(Mask(SharpDot));
    MaterialPtr Ripple = InDaylight(Mask(Ring));
    MaterialPtr Spark = Materials::Overlay(Color::White, Drop->MainTexture);
    MaterialPtr Halo = Materials::Additive(Color::White, Mask(SoftDot));
    MaterialPtr Star = Materials::Overlay(Color::White, Mask(Spikes));
    MaterialPtr Strand = Materials::Overlay(Color::White, Mask(Band));
    MaterialPtr NightPool = AtNightOnly(Materials::Additive(Color::White, Halo->MainTexture));
};

const Library& Shared() {
    static const Library library;
    return library;
}

}  // namespace

const MaterialPtr& Puff() {
    return Shared().Puff;
}
const MaterialPtr& Flame() {
    return Shared().Flame;
}
const MaterialPtr& Drop() {
    return Shared().Drop;
}
const MaterialPtr& Ripple() {
    return Shared().Ripple;
}
const MaterialPtr& Spark() {
    return Shared().Spark;
}
const MaterialPtr& Halo() {
    return Shared().Halo;
}
const MaterialPtr& Star() {
    return Shared().Star;
}
const MaterialPtr& Strand() {
    return Shared().Strand;
}
const MaterialPtr& NightPool() {
    return Shared().NightPool;
}

}  // namespace game::content::EffectMaterials
