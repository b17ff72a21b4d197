/*
 * Advances a sun angle and derives the rest of the sky from it. Each frame turns the light, then
 * picks a mode from the angle and asks the light map manager to install it; that manager fades the
 * ambient light and clouds, and the sun's colour follows its fade progress. Glowing materials
 * follow a separate day or night status, which flips each time a second angle has passed half a
 * turn.
 */
#include "world/sky/DayNightManager.h"

namespace game {
namespace {

// Sun angles.
constexpr float DawnBegins = 1, DayBegins = 25, DuskBegins = 157, NightBegins = 180, FullTurn = 360;

}  // namespace

void DayNightManager::OnStart() {
    m_MaterialModifier = Object().Find<MaterialModifier>();
    m_LightMapsManager = Object().Find<LightMapsManager>();
    m_MaterialModifier->Toggle(m_Daystatus);
    SkipTo(SunAngle);
}

void DayNightManager::OnFrame() {
    Turn(Time::Delta() * FullTurn / secondsInDay);
    TimeOfDayCheck();
}

void DayNightManager::SkipTo(float sunAngle) {
    constexpr float Stride = 0.1f;  // each wrap drops what it overshoots by
    // Repeat makes the way a forward one: from 350 to 10 it is 20 degrees, past the wrap, which
    // also counts a day.
    for (float left = Repeat(sunAngle - SunAngle, FullTurn); left > 0; left -= Stride) Turn(std::min(left, Stride));
    m_LightMapsManager->Switch(static_cast<int>(Mode()));
    // The fade ends before the check below, which then finds the set installed and gives the sun
    // its final colour at once.
    m_LightMapsManager->FinishFade();
    TimeOfDayCheck();
}

void DayNightManager::Turn(float degrees) {
    SunAngle += degrees;
    SunAngle1 += degrees;
    if (SunAngle >= FullTurn) {
        SunAngle = 0;
        ++Daycount;
    }
    DirLight->Object().RotateAround(RefPoint->Position(), Axis::Right, degrees);
    // Starting at 50 like SunAngle, this first exceeds 180 after 130 degrees, at sunset.
    if (SunAngle1 <= FullTurn / 2) return;
    SunAngle1 = 0;
    m_Daystatus = m_Daystatus == DayStatus::Day ? DayStatus::Night : DayStatus::Day;
    m_MaterialModifier->Toggle(m_Daystatus);
}

LightingModes DayNightManager::Mode() const {
    const float a = SunAngle;
    if (a < DawnBegins || a > NightBegins) return LightingModes::Night;
    // So 10 and 170 give DawnDusk, 90 gives Day and 200 gives Night.
    if ((a > DawnBegins && a < DayBegins) || (a > DuskBegins && a < NightBegins)) return LightingModes::DawnDusk;
    return LightingModes::Day;
}

void DayNightManager::TimeOfDayCheck() {
    const int mode = static_cast<int>(Mode());
    // True only when a new set is installed, so the colour of that moment is kept as the start of
    // the fade.
    if (m_LightMapsManager->Switch(mode)) formerSunColor = DirLight->Color;
    // The arrays here and below must keep the order of LightingModes: Day, Night, DawnDusk.
    DirLight->Color = Lerp(formerSunColor, std::array{DayLightColor, NightLightColor, DawnDuskLightColor}[mode],
                           m_LightMapsManager->FadeProgress());
    DirLight->CullingMask = std::array{DayLightMask, NightLightMask, DawnDuskLightMask}[mode];
}

void LightMapsManager::Switch() {
    // Steps through the sets with a counter of its own, which the indexed overload does not touch;
    // after the last set it starts again at Day.
    const int next = static_cast<int>(*LightingMode) + 1;
    LightingMode = next < std::ssize(Infos) ? static_cast<LightingModes>(next) : LightingModes::Day;
    Switch(static_cast<int>(*LightingMode));
}

bool LightMapsManager::Switch(int index) {
    if (index == installed || index < 0 || index >= std::ssize(Infos)) return false;
    installed = index;
    // Taken from what is shown now, so a switch in the middle of a fade goes on from there without
    // a jump.
    former = {Environment::Current().Lighting, Environment::Current().CloudCover};
    // Without a fade time the progress is 1 at once, and OnFrame does not get to divide by zero.
    Show(FadeSeconds > 0 ? 0 : 1);
    return true;
}

void LightMapsManager::OnFrame() {
    if (progress < 1) Show(progress + Time::Delta() / FadeSeconds);
}

void LightMapsManager::Show(float newProgress) {
    // Before the first switch there is no set to show, and the index would be -1.
    if (installed < 0) return;
    progress = Clamp01(newProgress);
    Environment::Current().Lighting = Lerp(former.Lighting, Infos[installed].Lighting, progress);
    Environment::Current().CloudCover = Lerp(former.CloudCover, Infos[installed].CloudCover, progress);
}

void MaterialInfo::Toggle(DayNightManager::DayStatus state) const {
    const bool isNight = state == DayNightManager::DayStatus::Night;
    mat->EmissionColor = isNight ? col : Color::Black;
    mat->EmissionMap = isNight ? tex : nullptr;
}

void MaterialModifier::Toggle(DayNightManager::DayStatus state) const {
    for (const MaterialInfo& info : Mats) info.Toggle(state);
}

void SkyboxRotate::OnPhysicsStep() {
    constexpr float DegreesPerSecond = 0.35f;
    // Computed from the clock, not summed up, so no error builds up; a full turn takes 360 / 0.35,
    // about 1029 seconds.
    Environment::Current().SkyRotation = Time::Now() * DegreesPerSecond;
}

}  // namespace game
