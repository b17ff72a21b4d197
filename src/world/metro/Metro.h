#pragma once

#include "core/timers/SlowUpdateProc.h"
#include "world/cutscenes/CutsceneManager.h"

namespace game {

class MetroMarkForMiniMap;
class MetroPanel;

/// A station. Its triggers offer the get-in button, and take in a hero who has walked down the stairs.
class Metro : public Component {
public:
    Ref<SceneObject> EnterPoint;  ///< where a traveller arrives
    Ref<CutsceneManager> MainEnterCutsceneManager, MainExitCutsceneManager;
    Ref<MetroMarkForMiniMap> MetroMark;  ///< if empty: the one below it
    Bounds DeathBox;                     ///< local; cleared of vehicles while the hero walks through
    Ref<SceneObject> ArrivalEffect;      ///< optional; switched on for each arrival

    void EnterInMetro(CutsceneManager::Callback callback);
    void ExitFromMetro();
    void RemoveObstructive();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Knows the stations and the state of a trip.
class MetroManager : public Component {
public:
    static MetroManager& Instance() { return RequireInstance(instance, "Metro Manager not find"); }
    static bool InstanceExists() { return static_cast<bool>(instance); }

    bool InMetro = false;  ///< from the start of the way down to the end of the way up
    Ref<Metro> CurrentMetro;
    Ref<Metro> TerminusMetro;
    Ref<game::MetroPanel> MetroPanel;
    std::vector<Ref<Metro>> Metros;

    void RegisterMetro(Ref<Metro> m);
    void GetInMetro();
    void SetTerminus(Ref<Metro> metro) { TerminusMetro = metro; }
    void TakeTheSubway();
    /// Back up the stairs, without a ride.
    void ExitMetro();
    /// The police lose a hero with one or two stars.
    void ChangePoliceRelationOnEnter();

private:
    void OnCreate() override { instance = this; }
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnEntered();
    void HideDistantButton();

    static inline Ref<MetroManager> instance;
    SlowUpdateProc slowUpdate{[this] { HideDistantButton(); }, 2};
};

}  // namespace game
