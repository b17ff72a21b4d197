/*
 * Stores the quality settings in the profile and carries them over to the camera, the fog, the
 * traffic and the renderer. The ChangeQuality overloads turn a preset into a level and a view
 * distance for SetQuality, which updates the street counts, stores both values, applies the
 * picture settings if asked to and then raises the event. Where the scene has a waiting panel, the
 * applying is put off until that panel covers the screen; otherwise it runs at once.
 */
#include "ui/settings/QualityManager.h"

#include "camera/CameraManager.h"
#include "core/profile/BaseProfile.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "world/traffic/TrafficManager.h"
#include "world/traffic/TrafficSlider.h"

namespace game {
namespace {

constexpr int PresetFarClips[] = {400, 200, 300, 350};  ///< by `QualityLvls`
constexpr int DefaultFarClip = 300;
constexpr int InStreetAtLow = 3;

// Levels 6 to 9 become 0 to 3, so 8 gives High; a level outside them, such as 5 or 10, counts as
// Low.
QualityLvls LvlOf(int level) {
    const bool known = level > QualityManager::LowQualityLevelIndex &&
                       level < QualityManager::LowQualityLevelIndex + std::ssize(PresetFarClips);
    return known ? static_cast<QualityLvls>(level - QualityManager::LowQualityLevelIndex) : QualityLvls::Low;
}

void SetCameraFarClip(int metres) {
    if (const auto cameras = CameraManager::Instance()) cameras->ViewCamera->FarClip = static_cast<float>(metres);
}

}  // namespace

Event<>& QualityManager::updateQuality() {
    static PerRun<Event<>> event;
    return *event;
}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue("QualityLevel", LowQualityLevelIndex);
}
QualityLvls QualityManager::QualityLvl() {
    return LvlOf(QualityLevel());
}
int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue("FarClipPlane", DefaultFarClip);
}
void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, "FarClipPlane");
}
int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue("MaxCountVehicles", FewestInStreet);
}
int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue("MaxCountPedestrians", FewestInStreet);
}

void QualityManager::SetCountVehicles(int count) {
    BaseProfile::StoreValue(std::clamp(count, FewestInStreet, MostInStreet), "MaxCountVehicles");
    TrafficSlider::UpdteValue();
    if (const auto traffic = TrafficManager::Find()) traffic->MaxCountVehicles = count;
}

void QualityManager::SetCountPedestrians(int count) {
    BaseProfile::StoreValue(std::clamp(count, FewestInStreet, MostInStreet), "MaxCountPedestrians");
    TrafficSlider::UpdteValue();
    if (const auto traffic = TrafficManager::Find()) traffic->MaxCountPedestrians = count;
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    const int index = static_cast<int>(lvl);
    SetQuality(LowQualityLevelIndex + index, PresetFarClips[index], setNow);
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    ChangeQuality(LvlOf(level), setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    ChangeTrafficDensity(level);
    // Stored before the apply step, because ChangeFog reads the level back from the profile.
    BaseProfile::StoreValue(level, "QualityLevel");
    SetFarClipPlane(farClip);
    if (change) {
        const auto apply = [level, farClip] {
            Graphics::SetQuality(static_cast<Quality>(LvlOf(level)));
            ChangeFog(false);
            SetCameraFarClip(farClip);
        };
        const auto waiting = WaitingPanelController::Instance();
        waiting ? waiting->StartWaiting(apply) : apply();
    }
    // Raised even when nothing was applied, and possibly before a delayed apply has run, so
    // listeners can rely on the stored values only.
    updateQuality()();
}

void QualityManager::ChangeFog(bool disable) {
    if (disable || QualityLevel() == LowQualityLevelIndex) Environment::Current().Fog.On = false;
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    // Low forces both counts to 3; the other levels send the stored counts through the setters
    // again, which hands them to the running traffic.
    const bool isLow = qualityLevel == LowQualityLevelIndex;
    SetCountPedestrians(isLow ? InStreetAtLow : CountPedestrians());
    SetCountVehicles(isLow ? InStreetAtLow : CountVehicles());
}

void QualityManager::ChangeCameraCliping(float farClip) {
    SetCameraFarClip(TruncateToInt(farClip));
    SetFarClipPlane(TruncateToInt(farClip));
    ChangeFog(false);
}

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    constexpr int FramesShown = 10;
    PanelWaiting->SetOn(true);
    // Set in frame 100, the panel hides in the late step of frame 110.
    timer = Time::FrameCount() + FramesShown;
    StartRoutine(RunBehindPanel(std::move(callback)));
}

Routine WaitingPanelController::RunBehindPanel(std::function<void()> callback) {
    // The first wait may end in the frame that switched the panel on; the second leaves it a whole
    // frame on screen before the slow work begins.
    co_await EndOfFrame();
    co_await EndOfFrame();
    callback();
}

void WaitingPanelController::OnLateFrame() {
    if (timer == 0 || Time::FrameCount() < timer) return;
    PanelWaiting->SetOn(false);
    timer = 0;
}

}  // namespace game
