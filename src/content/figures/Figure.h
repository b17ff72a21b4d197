#pragma once

#include "content/figures/Look.h"
#include "content/figures/Skeleton.h"
#include "engine/render/Renderer.h"

namespace game::content {

/// The swappable parts of a body, numbered as the outfit's body slots.
enum class BodyPart { Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots };
constexpr int BodyPartCount = 11;

/// Some parts of a figure as one mesh, which fits any figure's renderers. Each is made once.
/// Null if the look has nothing in those parts.
MeshPtr PartsMesh(const Look& look, const std::vector<BodyPart>& parts);
MeshPtr WholeMesh(const Look& look);

/// A skeleton with its skin.
struct Figure {
    Skeleton::Bones Bones;
    Ref<SceneObject> RightGrip;  ///< "WeaponsPlaceholder"; see `Skeleton::GripRotation`
    Ref<SceneObject> LeftGrip;   ///< "LeftWeaponsPlaceholder"
    Ref<SceneObject> Hook;       ///< "HookPlaceholder", in the right hand
    /// One, or one for each `BodyPart`. They are children of the model.
    std::vector<Ref<SkinnedRenderer>> Renderers;
};

/// Gives `model` a "metarig" and a skin that is drawn in one call. The look's height scales the "metarig".
Figure AddFigure(SceneObject& model, const Look& look);
/// The same with a renderer for each part, for those who change clothes.
Figure AddDressableFigure(SceneObject& model, const Look& look);

/// Gives eleven bones of a figure at rest a body, a collider on `layer`, and a joint to the one above. Returns the
/// bodies' objects, hips first. The bodies start dynamic.
std::vector<Ref<SceneObject>> MakeRagdoll(const Skeleton::Bones& bones, int layer, float kilograms = 70);

}  // namespace game::content
