/*
 * Makes materials for common uses. The presets go through `Make`, which sets shading, blending,
 * colour and main texture and leaves the rest at the defaults in `Material`.
 */
#include "engine/render/Material.h"

namespace engine::Materials {

namespace {

MaterialPtr Make(Shading shading, Blending blending, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->Shading = shading;
    material->Blending = blending;
    material->Color = color;
    material->MainTexture = std::move(texture);
    return material;
}

MaterialPtr TwoSided(MaterialPtr material) {
    // Changes the material it was handed, which is fine for one fresh from `Make` but would show
    // on every user of a shared one.
    material->TwoSided = true;
    return material;
}

}  // namespace

const MaterialPtr& Standard() {
    static const MaterialPtr material = Lit({1, 1, 1, 1}, "Standard");
    return material;
}

MaterialPtr Lit(Color color, std::string name) {
    MaterialPtr material = Make(Shading::Lit, Blending::Opaque, color, {});
    material->Name = std::move(name);
    return material;
}

MaterialPtr Unlit(Color color, TexturePtr texture) {
    return Make(Shading::Unlit, Blending::Opaque, color, std::move(texture));
}

MaterialPtr Translucent(Color color, TexturePtr texture) {
    return Make(Shading::Lit, Blending::Alpha, color, std::move(texture));
}

MaterialPtr Overlay(Color color, TexturePtr texture) {
    return TwoSided(Make(Shading::Unlit, Blending::Alpha, color, std::move(texture)));
}

MaterialPtr Additive(Color color, TexturePtr texture) {
    return TwoSided(Make(Shading::Unlit, Blending::Additive, color, std::move(texture)));
}

MaterialPtr Water(Color color) {
    return TwoSided(Make(Shading::Water, Blending::Opaque, color, {}));
}

MaterialPtr Twin(const MaterialPtr& model) {
    auto twin = std::make_shared<Material>(*model);
    // A twin of a twin keeps the first model, so the whole family names one material and can share
    // draw calls.
    if (!twin->DrawnWith) twin->DrawnWith = model;
    return twin;
}

}  // namespace engine::Materials
