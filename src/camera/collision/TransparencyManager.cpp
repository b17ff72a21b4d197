#include "camera/collision/TransparencyManager.h"

#include "camera/CameraInstance.h"
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float fadeoutTimerMax = 0.1f;  ///< seconds without a report after which an object comes back
// Within one step of an 8-bit colour, an alpha is drawn as the original: the smoothing never reaches the float's own
// smallest step, and an entry waiting for that would stay for good.
constexpr float UnseenAlpha = 1 / 255.f;

/// The skin that `bone` moves: the figure's skins hang from the figure itself, beside the bones, so it is found beside
/// one of the bones above it.
Ref<Renderer> SkinMovedBy(const SceneObject& bone) {
    for (Ref<SceneObject> above = bone.Parent(); above; above = above->Parent()) {
        for (const SceneObject* child : above->Children()) {
            const Ref<SkinnedRenderer> skin = child->Find<SkinnedRenderer>();
            if (skin && std::ranges::find(skin->Bones, &bone, &Ref<SceneObject>::Get) != skin->Bones.end()) return skin;
        }
    }
    return nullptr;
}

/// The object's own mesh; or, for a figure, the skin drawn round the bones below it; or, for a bone of one, such as a
/// limb of a fallen man, the skin it moves.
Ref<Renderer> RendererOf(const SceneObject& object) {
    Ref<Renderer> renderer = object.Find<MeshRenderer>();
    if (!renderer) renderer = object.FindBelow<SkinnedRenderer>();
    if (!renderer) renderer = SkinMovedBy(object);
    return renderer && !renderer->Materials.empty() ? renderer : nullptr;
}

MaterialPtr MaterialOf(const SceneObject& object) {
    const Ref<Renderer> renderer = RendererOf(object);
    return renderer ? renderer->SharedMaterial() : nullptr;
}

/// Its first material, and those of its further parts that fade only in the way too: a car's trim (its seats,
/// dashboard and wheel) fades with its paint, which else stood whole between the camera and him.
std::vector<MaterialPtr> MaterialsThatFade(const SceneObject& object) {
    const Ref<Renderer> renderer = RendererOf(object);
    if (!renderer) return {};
    std::vector<MaterialPtr> materials{renderer->SharedMaterial()};
    for (size_t part = 1; part < renderer->Materials.size(); ++part) {
        const MaterialPtr& material = renderer->Materials[part];
        if (material && material->FadesOnlyInTheWay && std::ranges::find(materials, material) == materials.end())
            materials.push_back(material);
    }
    return materials;
}

/// The box round what is drawn of `target` and below it. Not its colliders: measuring those brings the physics world
/// up to date there and then, which would change the game.
Bounds DrawnBounds(const SceneObject& target) {
    Bounds drawn;
    for (const Ref<MeshRenderer>& mesh : target.FindAllBelow<MeshRenderer>()) {
        const Material& material = *mesh->SharedMaterial();
        if (mesh->Mesh && material.Blending == Blending::Opaque && !material.NightOnly)
            drawn.Include(mesh->WorldBounds());
    }
    // A skin's own bounds are roomy enough for any pose: its bones say where it is now, and it lies round them.
    constexpr float SkinDepth = 0.2f;  ///< metres from a bone out to the skin round it: the top of the head, a hand
    for (const Ref<SkinnedRenderer>& skin : target.FindAllBelow<SkinnedRenderer>()) {
        for (const Ref<SceneObject>& bone : skin->Bones)
            if (bone) drawn.Include(Bounds::Around(bone->Position(), Vec3(2 * SkinDepth)));
    }
    return drawn;
}

}  // namespace

Ref<TransparencyManager> TransparencyManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

float TransparencyManager::GetAlpha(const SceneObject& obj) {
    const MaterialPtr material = MaterialOf(obj);
    return material ? material->Color.a : 1;
}

void TransparencyManager::SetAlpha(const SceneObject& obj, float alpha) {
    if (const MaterialPtr material = MaterialOf(obj)) material->Color.a = alpha;
}

bool TransparencyManager::IsInTheWay(const SceneObject& obj) {
    if (!instance) return false;
    return std::ranges::any_of(instance->reported, [&](const auto& report) {
        const auto& [object, reportedAt] = report;
        return object && Time::Precise() - reportedAt <= fadeoutTimerMax && object->IsUnder(obj);
    });
}

void TransparencyManager::UpdateObject(const SceneObject& obj) {
    const std::vector<MaterialPtr> materials = MaterialsThatFade(obj);
    if (materials.empty()) return;
    if (auto named = std::ranges::find(reported, &obj, [](const auto& report) { return report.first.Get(); });
        named != reported.end()) {
        named->second = Time::Precise();
    } else {
        reported.emplace_back(obj, Time::Precise());
    }
    for (const MaterialPtr& material : materials) Report(material);
}

void TransparencyManager::Report(const MaterialPtr& material) {
    auto known = std::ranges::find(objects, material, &TransObject::material);
    if (known == objects.end()) {
        objects.push_back({.material = material, .originalAlpha = material->Color.a, .reportedAt = Time::Precise()});
        known = std::prev(objects.end());
    } else {
        known->fadeoutTimer = 0;
        known->reportedAt = Time::Precise();
    }
    // While the game's time stands still, as it does while someone speaks, no fade moves: what came into the way
    // then, as a car that a job puts down beside the camera as its words begin, hid him whole until they ended.
    if (Time::Delta() <= 0) {
        material->Color.a = TransparencyMax;
        known->fadeVelocity = 0;
    }
}

/// The pass ends where an entry is done with: those after it wait for the next frame.
void TransparencyManager::OnFrame() {
    ShowSubject();
    std::erase_if(reported, [](const auto& report) {
        return !report.first || Time::Precise() - report.second > fadeoutTimerMax;
    });
    for (auto entry = objects.begin(); entry != objects.end(); ++entry) {
        if (!Fade(*entry)) continue;
        objects.erase(entry);
        return;
    }
}

bool TransparencyManager::Fade(TransObject& entry) {
    entry.fadeoutTimer = static_cast<float>(Time::Precise() - entry.reportedAt);
    const bool isInTheWay = entry.fadeoutTimer <= fadeoutTimerMax;
    const float goal = isInTheWay ? TransparencyMax : entry.originalAlpha;
    const float smoothTime = isInTheWay ? TransparencyFadeIn : TransparencyFadeOut;

    float& alpha = entry.material->Color.a;
    alpha = Clamp01(SmoothDamp(alpha, goal, entry.fadeVelocity, smoothTime, Time::Delta()));
    if (isInTheWay || std::abs(alpha - goal) >= UnseenAlpha) return false;
    alpha = goal;
    return true;
}

void TransparencyManager::ShowSubject() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->ViewCamera) return;
    const Ref<CameraMode> mode = cameras->GetCurrentCameraMode();
    cameras->ViewCamera->Subject = mode && mode->Target ? DrawnBounds(*mode->Target) : Bounds{};
}

void TransparencyManager::OnDestroy() {
    for (const TransObject& entry : objects) entry.material->Color.a = entry.originalAlpha;
}

}  // namespace game
