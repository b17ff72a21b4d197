#pragma once

#include "core/Game.h"

namespace game {

enum class QualityLvls { Low, Mid, High, Ultra };

/// The stored picture quality, view distance and street density. It applies them when its scene starts.
class QualityManager : public Component {
public:
    /// Stored levels run from this, for `Low`, to 9.
    static constexpr int LowQualityLevelIndex = 6;
    /// Of vehicles, and of pedestrians.
    static constexpr int FewestInStreet = 2, MostInStreet = 5;

    static QualityManager& Instance() { return RequireInstance(instance, "QualityManager is not initialized"); }
    /// After every change of quality.
    static Event<>& updateQuality();

    static int QualityLevel();
    static QualityLvls QualityLvl();
    /// Metres.
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static int CountVehicles();
    static int CountPedestrians();
    /// These store the count within 2 to 5, and hand it to the traffic as it is.
    static void SetCountVehicles(int count);
    static void SetCountPedestrians(int count);

    /// Without `setNow` or `change` the values are only stored, and take effect in the next scene.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    static void ChangeQuality(int level, bool setNow);
    static void SetQuality(int level, int farClip, bool change);
    /// Only ever turns the fog off: when asked to, or at the lowest level.
    static void ChangeFog(bool disable);
    static void ChangeTrafficDensity(int qualityLevel);
    static void ChangeCameraCliping(float farClip);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetQuality(QualityLevel(), FarClipPlane(), true); }

    static inline Ref<QualityManager> instance;
};

/// Covers the screen for the few frames that a change of quality may stall.
class WaitingPanelController : public Component {
public:
    Ref<SceneObject> PanelWaiting;

    /// Empty in a scene without one.
    static Ref<WaitingPanelController> Instance() { return FindInstance(instance); }
    /// Runs the callback once the panel has been drawn.
    void StartWaiting(std::function<void()> callback);

private:
    void OnLateFrame() override;
    Routine RunBehindPanel(std::function<void()> callback);

    static inline Ref<WaitingPanelController> instance;

    int timer = 0;  ///< the frame in which the panel hides; 0 while it is hidden
};

}  // namespace game
