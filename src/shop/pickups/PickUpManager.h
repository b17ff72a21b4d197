#pragma once

#include "shop/pickups/PickUp.h"

namespace engine {
class AudioClip;
}

namespace game {

/// Drops pick-ups, and keeps their number down. A drop for which there is no template throws.
class PickUpManager : public Component {
public:
    static constexpr std::size_t MaxPlacedPickups = 20;
    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;

    std::vector<TemplateOf<PickUp>> Pickups;
    const AudioClip* MoneyPickupSound = nullptr;
    const AudioClip* BulletsPickupSound = nullptr;
    const AudioClip* HealthPackPickupSound = nullptr;
    const AudioClip* QuestItemPickupSound = nullptr;
    const AudioClip* WeaponItemPickupSound = nullptr;

    /// A scene without one gets one that has no templates.
    static PickUpManager& Instance();

    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Vec3 position);
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType);
    void PlacePickupPrefab(const TemplateOf<PickUp>& prefab, Vec3 position);

    /// Counts it among the dropped ones; at the limit the oldest makes way.
    void RegisterPickup(PickUp& pickup);
    void OnTakedPickup(PickUp& pickup);
    bool PickupWasTaked(const Ref<PickUp>& pickup) const { return pickup && pickup->wasTaken; }

private:
    void OnCreate() override { instance = this; }
    /// The templates that carry a `T` which passes the test.
    template <class T>
    std::vector<TemplateOf<PickUp>> Matching(const std::function<bool(const T&)>& test = {}) const;
    const AudioClip* SoundOf(PickupType kind) const;

    static inline Ref<PickUpManager> instance;
    std::vector<Ref<PickUp>> dropedPickup;  ///< oldest first
};

}  // namespace game
