#pragma once

#include "shop/items/GameItem.h"

namespace game {

/// Runs for a while once it is switched on, and then cools down by the wall clock. Times are seconds.
class GameItemPowerUp : public GameItem {
public:
    int Duration = 60;  ///< for each one bought
    std::int64_t Cooldawn = 600;
    int RemainingDuration = 0;  ///< goes down in steps of `updateCD`
    int RemainingCooldawn = 0;  ///< as of the last `UpdateItem`
    bool isActive = false;
    bool Paused = false;

    bool CanBeEquiped() const override { return RemainingDuration > 0 || !IsCoolingDown(); }
    /// Reads the stored times, and refills it if it has cooled down.
    void UpdateItem() override;
    void OnBuy() override;

    virtual void Activate();
    /// Starts the cool-down; what is left of the duration can still be used.
    virtual void Deactivate();
    void ResetDuration();
    /// `Duration` times the amount bought.
    int FullDuration() const;
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }

private:
    static constexpr int updateCD = 3;

    void OnCreate() override;
    void OnPhysicsStep() override;
    bool IsCoolingDown() const;
    void StoreDuration() const;
    void StartCooldownAt(std::int64_t fileTime);

    std::int64_t cdStartTime = 0;  ///< a file time
    float remainingUpdateCD = updateCD;
};

/// Makes the player another character while it runs.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    Template NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};  ///< the room that he needs

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas(key, 0, NewPlayerPrefab); }

private:
    bool ModelFits() const;
};

}  // namespace game
