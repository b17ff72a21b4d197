#pragma once

#include "core/Game.h"

namespace game {

/// Turns experience into levels, and each level into an upgrade point.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< the threshold's growth per level, as a share
    int ExpForNextLevel = 0;               ///< needed to leave the present level
    Event<> OnLevelUpAction;

    /// One gain may bring several levels; what is left over carries on.
    void AddExperience(int exp, bool useVIPmult = false);
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { UpdateThreshold(); }
    void UpdateThreshold();
};

/// Shows an effect on the hero when he gains a level on foot.
class OnLevelUpEffectEnabler : public Component {
public:
    Ref<SceneObject> Effect;

    void Activate();

private:
    void OnCreate() override { Effect->SetOn(false); }
    void OnStart() override;
};

}  // namespace game
