#include "player/services/PlayerDieManager.h"

#include "core/profile/BaseProfile.h"
#include "core/session/GameplayUtils.h"
#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/Scenes.h"
#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "player/aids/Guards.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/riding/CharacterPropsController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "ui/feed/InGameLogManager.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

/// He pays in full or not at all.
void Charge(int cost) {
    if (PlayerInfoManager::Money() < std::max(cost, 1)) return;
    InGameLogManager::Instance().RegisterNewMessage(MessageType::NegativeMoney, fmt::format("-{}", cost));
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
}

/// Whether a byte of UTF-8 goes on with a letter rather than beginning one.
bool ContinuesLetter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void PlayerDieManager::OnPlayerDie() {
    if (std::exchange(deadEventTriggered, true)) return;
    ResetPanel();
    PlayerDiedEvent(Time::Now());
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
    FactionsManager::Instance().ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    CharacterPropsController::Dismount();
    StartRoutine(PlayDeath());
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Color = Color::Clear;
    Links.DeadMessageText->SetText("");
}

/// It ends with the reload, which gives the next life a fresh manager, panel and hero.
Routine PlayerDieManager::PlayDeath() {
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    Log::Info("PlayerDieHere");
    co_await FadeIn();

    EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(Hero().Object().Position(), ClearAroundRadius);
    const DethType type = TakeDeathType();
    RessurectPlayer();
    co_await TypeMessage();

    const Ref<GameEventManager> quests = GameEventManager::Instance();
    if (quests) quests->ShowAd();
    Announce(type);
    // What the death cost waits in the feed, hidden by the death panel, and is shown in the next life.
    InGameLogManager::Instance().KeepWaitingLinesForNextScene();
    // He wakes where he was told he was brought; a level and the tutorial begin again from their own start.
    if (BaseProfile::SkipTraining() && !(quests && quests->levelMode)) *nextLifeStart = broughtTo;
    Scenes::Load(Scenes::ActiveIndex());
}

Routine PlayerDieManager::FadeIn() {
    while (Links.BlackScreen->Color.a < BlackScreenLevel) {
        Links.BlackScreen->Color = Color::Black.WithAlpha(Clamp01(Links.BlackScreen->Color.a + FadeSpeed));
        co_await EndOfFrame();
    }
}

Routine PlayerDieManager::TypeMessage() {
    for (size_t length = 1; length <= DeadMessage.size(); ++length) {
        if (ContinuesLetter(DeadMessage[length])) continue;
        Links.DeadMessageText->SetText(DeadMessage.substr(0, length));
        co_await RealSeconds(TextTypingDelay);
    }
    co_await RealSeconds(WaitingTime);
    for (size_t length = DeadMessage.size(); length-- > 0;) {
        if (ContinuesLetter(DeadMessage[length])) continue;
        Links.DeadMessageText->SetText(DeadMessage.substr(0, length));
        co_await RealSeconds(TextTypingDelay / 2);
    }
}

DethType PlayerDieManager::TakeDeathType() {
    if (std::exchange(dieInCar, false)) return DethType::CarAccident;
    switch (Hero().LastDamageType) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

void PlayerDieManager::Announce(DethType type) {
    GameEventManager::Events().PlayerDeadEvent(type);
    if (const auto quests = GameEventManager::Instance()) {
        // The reload ends every quest under way, and the next scene offers it again at its start: it has failed, and
        // the feed, which carries the line into the next life, tells him so.
        for (Qwest* qwest : std::vector(quests->ActiveQwests)) quests->QwestFailed(*qwest);
        quests->SaveAchievements();  // the reload would lose their progress
    }
    if (GameplayUtils::OnPause()) GameplayUtils::ResumeGame();  // a listener may have opened a dialog
}

void PlayerDieManager::RessurectPlayer() {
    Player& hero = Hero();
    hero.Resurrect();

    const bool drowned = hero.LastDamageType == DamageType::Water;
    const bool arrested = !drowned && hero.LastHitOwner && hero.LastHitOwner->Faction == Faction::Police;
    if ((drowned || arrested) && LostWeaponAfterDead) hero.LostCurrentWeapon();
    const Ref<SceneObject> place = drowned    ? NearestPort(hero.Object().Position())
                                   : arrested ? PoliceRessurectPoint
                                              : HospitalRessurectPoint;

    if (hero.dontGoThroughThings) hero.dontGoThroughThings->SetPrevPostion(place->Position());
    hero.Object().SetPose(place->Position(), place->Rotation());
    broughtTo = {place->Position(), place->Rotation()};
    if (!hero.IsTransformer) Charge(arrested ? PoliceRessurectCost : HospitalRessurectCost);
    PlayerResurrectEvent(Time::Now());
}

Ref<SceneObject> PlayerDieManager::NearestPort(Vec3 position) const {
    if (Ports.empty()) return HospitalRessurectPoint;
    return std::ranges::min(Ports, {},
                            [&](const Ref<SceneObject>& port) { return Distance(port->Position(), position); });
}

Template PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    const auto changer = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    if (changer == RagdolChangers.end()) return {};
    Log::Info("Coming Here to Change ragdoll");
    return changer->ChangedRagdoll;
}

void PlayerKiller::OnCreate() {
    if (KillButton) KillButton->SetOn(App::IsDeveloper());
}

void PlayerKiller::OnFrame() {
    if (!App::IsDeveloper() || !Keys::WentDown(KillKey)) return;
    KillPlayer();
    Log::Info("KeyPad");
}

void PlayerKiller::KillPlayer() {
    PlayerManager::Instance()->PlayerAsTarget()->Die();
}

}  // namespace game
