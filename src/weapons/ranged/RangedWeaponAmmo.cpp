// A gun's cartridge, reserve and reload.

#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "services/offers/HelpfullAdsManager.h"
#include "ui/hud/HudWidgets.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {

// Only whole shots count on stamina: 25 left at an EnergyCost of 10 gives 2, and the odd 5 buys
// nothing.
int RangedWeapon::AmmoInCartridgeCount() const {
    return RunsOnStamina() ? TruncateToInt(player->stats.stamina.Current / EnergyCost) : ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", AmmoInCartridgeCount(), Reserve())
                        : std::to_string(AmmoInCartridgeCount());
}

// With a container the gun's own AmmoOutOfCartridgeCount is neither read nor written, so go
// through here and AddToReserve rather than use the field.
int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

// A negative amount takes rounds out, as RechargeFinish does. There is no floor at zero here, so
// the caller limits what it takes.
void RangedWeapon::AddToReserve(int amount) {
    if (AmmoContainer) {
        AmmoContainer->SetAmmoCount(Reserve() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

void RangedWeapon::SaveReserve() const {
    if (AmmoContainer && EnergyCost <= 0 && player == PlayerManager::Instance()->DefaulPlayer)
        AmmoContainer->SaveAmmo();
}

// A gain goes to the reserve and reaches the cartridge only by a reload. Otherwise stamina or the
// cartridge pays, and the stamina price is one EnergyCost whatever the size of `amount`.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (RunsOnStamina()) {
        player->stats.stamina.Change(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent(*this);
}

void RangedWeapon::CheckRecharge() {
    // A gun without finite ammo counts as supplied, so it reloads at a reserve of zero and never
    // leads to the offer below.
    const bool hasReserve = Reserve() > 0 || !IsFiniteAmmo;
    if (!IsRecharging && hasReserve && AmmoInCartridgeCount() < AmmoCartridgeCapacity) RechargeCall();

    const bool isInHerosHand = player && player->CheckIsPlayerWeapon(*this);
    if (!hasReserve && isInHerosHand && HelpfullAdsManager::Instance()) {
        HelpfullAdsManager::Instance()->OfferAssistance(EnergyCost > 0 ? HelpfullAdsType::Stamina
                                                                       : HelpfullAdsType::Ammo);
    }
}

Routine RangedWeapon::Recharge() {
    // Set before the wait, so that CheckRecharge does not start a second reload during
    // RechargeDelay.
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent(*this);
    ShowBigGun();
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    // An overfull cartridge would give negative room, and std::clamp must not get an upper bound
    // below its lower one.
    const int room = std::max(AmmoCartridgeCapacity - ammoInCartridgeCount, 0);
    // With a capacity of 30, 12 rounds loaded and 10 in reserve, room is 18 and moved is 10: the
    // cartridge ends at 22, the reserve at 0.
    const int moved = IsFiniteAmmo ? std::clamp(Reserve(), 0, room) : room;
    ammoInCartridgeCount += moved;
    if (IsFiniteAmmo) AddToReserve(-moved);
    AmmoChangedEvent(*this);
    RechargeSuccessfullEvent(*this);
    SaveReserve();
}

void RangedWeapon::Discharge() {
    // Emptied in the same step as it is read, so the rounds are never counted in both places.
    const int rounds = std::exchange(ammoInCartridgeCount, 0);
    if (!IsFiniteAmmo) return;
    AddToReserve(rounds);
    SaveReserve();
}

void RangedWeapon::OnSwitchedOn() {
    CheckAmmos = true;
    // Until its own check, two seconds on. Only for the hero's: another man's gun says nothing of his reserve.
    if (UiManager::instance && Object().FindAbove<Player>()) UiManager::instance->GettingOutoFAmmo(false);
}

void RangedWeapon::OnPhysicsStep() {
    if (CheckAmmos && player) slowupdate.ProceedOnFixedUpdate();
}

void RangedWeapon::CheckRemainingAmmos() const {
    if (!UiManager::instance) return;
    // Hidden again once he has enough: a warning that only shows would stay up after he has bought more.
    UiManager::instance->GettingOutoFAmmo(AmmoContainer && IsFiniteAmmo && Reserve() < CheckAmmountCounter);
}

}  // namespace game
