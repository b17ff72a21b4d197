#pragma once

#include "core/Game.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace game {

class LightMapsManager;
class MaterialModifier;

enum class LightingModes { Day, Night, DawnDusk };

/// Takes the sun round, and with it the sky, the windows and the lamps. The two helpers below sit on its object.
class DayNightManager : public Component {
public:
    enum class DayStatus { Day, Night };

    static Ref<DayNightManager> Instance() { return FindInstance(instance); }

    Ref<Light> DirLight;  ///< placed for the starting angle
    Ref<SceneObject> RefPoint;
    float secondsInDay = 60;
    Color DayLightColor, NightLightColor, DawnDuskLightColor;
    LayerMask DayLightMask = AllLayers, NightLightMask = AllLayers, DawnDuskLightMask = AllLayers;

    DayStatus m_Daystatus = DayStatus::Day;
    float SunAngle = 50;  ///< degrees: 0 at sunrise, 180 at sunset
    float Daycount = 0;

    LightingModes Mode() const;
    void TimeOfDayCheck();
    /// Runs the day on to that angle at once.
    void SkipTo(float sunAngle);

private:
    void OnStart() override;
    void OnFrame() override;
    void Turn(float degrees);

    static inline Ref<DayNightManager> instance;
    Ref<MaterialModifier> m_MaterialModifier;
    Ref<LightMapsManager> m_LightMapsManager;
    float SunAngle1 = 50;  ///< since the status last changed
    Color formerSunColor;
};

/// The ambient light and the sky of one `LightingModes`.
struct LightMapInfo {
    engine::Lighting Lighting;
    float CloudCover = 0;
};

/// Installs one of the sets in the environment, fading over from the one before.
class LightMapsManager : public Component {
public:
    static inline PerRun<LightingModes> LightingMode;

    std::vector<LightMapInfo> Infos;  ///< by `LightingModes`
    float FadeSeconds = 0;

    /// To the next set.
    void Switch();
    /// Returns whether a fade begins: not for the installed set, nor for one that does not exist.
    bool Switch(int index);
    /// 0 to 1.
    float FadeProgress() const { return progress; }
    void FinishFade() { Show(1); }

private:
    void OnSwitchedOn() override { Switch(); }
    void OnFrame() override;
    void Show(float newProgress);

    LightMapInfo former;
    int installed = -1;
    float progress = 1;
};

/// A material that shines at night.
struct MaterialInfo {
    MaterialPtr mat;
    Color col;
    TexturePtr tex;

    void Toggle(DayNightManager::DayStatus state) const;
};

class MaterialModifier : public Component {
public:
    std::vector<MaterialInfo> Mats;

    void Toggle(DayNightManager::DayStatus state) const;
};

/// Lets the stars and the high clouds wheel slowly.
class SkyboxRotate : public Component {
    void OnPhysicsStep() override;
};

}  // namespace game
