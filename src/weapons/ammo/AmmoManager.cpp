#include "weapons/ammo/AmmoManager.h"

#include "core/util/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "shop/ShopManager.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

void RefreshAmmoText() {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    if (heroes && heroes->WeaponController) heroes->WeaponController->UpdateAmmoText();
}

}  // namespace

void JointAmmoContainer::OnStart() {
    const std::string firstRunKey = std::to_string(GameItemAmmo->ID);
    // A marker that a damaged file holds in another form was still written once the start was given.
    if (Prefs::HasKey(firstRunKey) && Prefs::GetInt(firstRunKey, 1) != 0) return;
    Prefs::SetInt(firstRunKey, 1);
    // On top of what is stored, not in its place: rounds bought before the first game would be lost.
    UpdateAmmo();
    Add(Starting_DefaultAmmo);
}

AmmoTypes JointAmmoContainer::AmmoType() const {
    return GameItemAmmo->AmmoType;
}

void JointAmmoContainer::SaveAmmo() const {
    ShopManager::Instance()->SetBIValue(GameItemAmmo->ID, AmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = ShopManager::Instance()->GetBIValue(GameItemAmmo->ID);
    RefreshAmmoText();
}

void JointAmmoContainer::AddStack() {
    Add(GameItemAmmo->ShopVariables.PerStackAmount);
}

/// Saved at once: a pick-up would be lost if the game ended before his next reload.
void JointAmmoContainer::Add(int rounds) {
    ammoCount = static_cast<int>(std::min<int64_t>(int64_t{ammoCount} + rounds, std::numeric_limits<int>::max()));
    SaveAmmo();
    RefreshAmmoText();
}

int EnergyAmmoContainer::AmmoCount() const {
    if (!IsPlayer) return JointAmmoContainer::AmmoCount();
    return TruncateToInt(PlayerManager::Instance()->Player->stats.stamina.Current);
}

void AmmoManager::Init() {
    if (std::exchange(inited, true)) return;
    ammoContainers = AmmoContainers;
    for (const Ref<JointAmmoContainer>& container : AmmoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    Init();
    const auto found = std::ranges::find(ammoContainers, type, [](const auto& each) { return each->AmmoType(); });
    return found == ammoContainers.end() ? nullptr : *found;
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    if (const auto container = GetContainer(type)) container->AddStack();
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const auto container = GetContainer(type)) container->UpdateAmmo();
}

void AmmoManager::AddContainer(Ref<GameItemAmmo> item) {
    const auto container = GetContainer(item->AmmoType);
    if (container && container->GameItemAmmo->ID == item->ID) return container->AddStack();
    CreateContainer(item);
}

void AmmoManager::CreateContainer(Ref<GameItemAmmo> item) {
    if (GetContainer(item->AmmoType)) return;
    auto& container = Object().AddChild(EnumName(item->AmmoType)).Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    container.UpdateAmmo();  // the stored stock, not one stack: his next reload would save that over it
    ammoContainers.push_back(container);
}

}  // namespace game
