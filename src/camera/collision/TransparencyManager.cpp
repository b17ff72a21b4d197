#include "camera/collision/TransparencyManager.h"

#include "camera/CameraInstance.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float fadeoutTimerMax = 0.1f;  ///< seconds without a report after which an object comes back
// Within one step of an 8-bit colour, an alpha is drawn as the original: the smoothing never reaches the float's own
// smallest step, and an entry waiting for that would stay for good.
constexpr float UnseenAlpha = 1 / 255.f;

MaterialPtr MaterialOf(const SceneObject& object) {
    const auto renderer = object.Find<MeshRenderer>();
    return renderer && !renderer->Materials.empty() ? renderer->SharedMaterial() : nullptr;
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

void TransparencyManager::UpdateObject(const SceneObject& obj) {
    const MaterialPtr material = MaterialOf(obj);
    if (!material) return;
    const auto known = std::ranges::find(objects, material, &TransObject::material);
    if (known == objects.end()) {
        objects.push_back({material, material->Color.a});
    } else {
        known->fadeoutTimer = 0;
    }
}

/// The pass ends where an entry is done with: those after it wait for the next frame.
void TransparencyManager::OnFrame() {
    for (auto entry = objects.begin(); entry != objects.end(); ++entry) {
        if (!Fade(*entry)) continue;
        objects.erase(entry);
        return;
    }
}

bool TransparencyManager::Fade(TransObject& entry) {
    entry.fadeoutTimer += Time::Delta();
    const bool isInTheWay = entry.fadeoutTimer <= fadeoutTimerMax;
    const float goal = isInTheWay ? TransparencyMax : entry.originalAlpha;
    const float smoothTime = isInTheWay ? TransparencyFadeIn : TransparencyFadeOut;

    float& alpha = entry.material->Color.a;
    alpha = Clamp01(SmoothDamp(alpha, goal, fadeVelocity, smoothTime, Time::Delta()));
    if (isInTheWay || std::abs(alpha - goal) >= UnseenAlpha) return false;
    alpha = goal;
    return true;
}

void TransparencyManager::OnDestroy() {
    for (const TransObject& entry : objects) entry.material->Color.a = entry.originalAlpha;
}

}  // namespace game
