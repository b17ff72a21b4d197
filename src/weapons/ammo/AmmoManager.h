#pragma once

#include "core/Game.h"
#include "weapons/WeaponKinds.h"

namespace game {

class GameItemAmmo;

/// The hero's reserve of one type of ammunition. Its stock is stored as the bought amount of its item.
class JointAmmoContainer : public Component {
public:
    Ref<game::GameItemAmmo> GameItemAmmo;
    int Starting_DefaultAmmo = 0;  ///< given once, on the very first run

    virtual int AmmoCount() const { return ammoCount; }
    void SetAmmoCount(int count) { ammoCount = count; }
    AmmoTypes AmmoType() const;

    void SaveAmmo() const;
    /// Reads the stored stock.
    void UpdateAmmo();
    /// Adds one stack, and saves.
    void AddStack();

private:
    void OnStart() override;
    void Add(int rounds);

    int ammoCount = 0;
};

/// A reserve that is the hero's stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;

    int AmmoCount() const override;
};

/// Owns the containers, one for each type, so that all guns of a type share a stock.
class AmmoManager : public Component {
public:
    static Ref<AmmoManager> Instance() { return FindInstance(instance); }

    std::vector<Ref<JointAmmoContainer>> AmmoContainers;  ///< those placed in the scene

    void Init();
    /// Empty for a type without one.
    Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    /// Adds one stack.
    void AddAmmo(AmmoTypes type);
    /// Reads the stored stock again, after a purchase.
    void UpdateAmmo(AmmoTypes type);
    /// Adds a stack to the item's container, or makes it.
    void AddContainer(Ref<GameItemAmmo> item);
    /// Nothing if the item's type has a container.
    void CreateContainer(Ref<GameItemAmmo> item);

private:
    static inline Ref<AmmoManager> instance;
    std::vector<Ref<JointAmmoContainer>> ammoContainers;  ///< with those made at run time
    bool inited = false;
};

}  // namespace game
