/*
 * Compares the camera's height with the last reported water surface late in each frame, and on a
 * crossing switches fog, backdrop and surroundings, keeping the earlier fog to put back on coming
 * up.
 */
#include "world/sky/UnderwaterEffect.h"

#include "ui/settings/QualityManager.h"

namespace game {

void UnderwaterEffect::OnLateFrame() {
    constexpr float Submerged = 0.1f;
    constexpr float ClearShare = 0.25f;
    const bool isUnder = depth >= gameCamera->Object().Position().y + Submerged;
    if (isUnder != effectEnabled) SetEffect(isUnder);
    // In every frame, since a change of quality may switch the fog off.
    if (isUnder) Environment::Current().Fog = {true, FogStartDistance * ClearShare, FogStartDistance, FogColor};
    if (!isUnder) depth = NoWater;
}

void UnderwaterEffect::SetEffect(bool on) {
    effectEnabled = on;
    gameCamera->Backdrop = on ? Backdrop::SolidColor : Backdrop::Sky;
    gameCamera->BackgroundColor = FogColor;
    if (Surroundings) Surroundings->SetOn(on);
    if (on) {
        // Must be read before OnLateFrame writes the water's fog, or coming up would bring that
        // back instead.
        normalFog = Environment::Current().Fog;
    } else {
        Environment::Current().Fog = normalFog;
        QualityManager::ChangeFog(false);
    }
}

}  // namespace game
