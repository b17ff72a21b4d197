#pragma once

#include "shop/items/GameItem.h"

namespace game {

class GameItemSkin;

/// A super power, which works while it is in a slot. A class stands for a power and, by its flags, for its upgrades.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;  ///< put on with it
    bool IsActive = false;                        ///< goes into an active slot, not a passive one

    virtual void Enable() {}
    virtual void Disable() {}
    bool SameParametrWithOther(const ItemKey&) const override { return true; }
};

/// An ability whose two directions differ only by a flag.
class SwitchedAbility : public GameItemAbility {
public:
    void Enable() final { Switch(true); }
    void Disable() final { Switch(false); }

private:
    virtual void Switch(bool on) = 0;
};

/// Its buttons, like those of the rope, are the ones that the motor lists: one on the ground and one in the air.
class GameItemFly : public SwitchedAbility {
public:
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

private:
    void Switch(bool on) override;
};

class GameItemRope : public SwitchedAbility {
public:
    bool UseInFly = false;

private:
    void Switch(bool on) override;
};

class GameItemSuperKick : public SwitchedAbility {
public:
    Ref<SceneObject> KickButton;

private:
    void Switch(bool on) override;
};

class GameItemSuperLanding : public SwitchedAbility {
public:
    bool SuperLandingExplosion = false;

private:
    void Switch(bool on) override;
};

class GameItemWallClimb : public SwitchedAbility {
    void Switch(bool on) override;
};

}  // namespace game
