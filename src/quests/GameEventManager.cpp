/*
 * Carries quests from the stored list to their rewards. Start-up reads them and puts some on
 * offer; StartQwest moves one from availableQwests to ActiveQwests. It leaves there through
 * QwestFailed, which offers it again, or through QwestResolved, which queues what follows in
 * nextQuests until CallNextQwest. MarkedQwest selects the active quest that the arrow and map mark
 * show, and CurrentTimeQwest shuts out the others while it is set. The lists share plain pointers
 * to quests that the arena owns. Achievements are loaded, filtered and saved alongside.
 */
#include "quests/GameEventManager.h"

#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/sound/PointSoundManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/Qwest.h"
#include "quests/QwestList.h"
#include "quests/QwestProfile.h"
#include "quests/levels/LevelItems.h"
#include "quests/levels/LevelsProfile.h"
#include "quests/markers/QwestMarkers.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/analytics/Analytics.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "ui/feed/InGameLogManager.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UIGame.h"
#include "ui/map/MarkForMiniMap.h"
#include "ui/map/UIMarkManager.h"
#include "world/sound/BackgroundMusic.h"

namespace game {
namespace {

/// Offering the quest of this name starts the story afresh.
constexpr std::string_view LastQwestName = "Steal a car 2";
constexpr int AdvertisementCoins = 500;
constexpr int AdvertisementGems = 10;

}  // namespace

IEvent& GameEventManager::Events() {
    // Its handlers are all empty, so callers can raise events without first checking for an
    // engine.
    static IEvent nobody;
    return Instance() ? instance->Event : nobody;
}

// Start-up

void GameEventManager::OnCreate() {
    // The order below matters: the level index must be known and the quests read before anything
    // is offered, and the old icons must be hidden before an offer shows its own. Level items stay
    // off until a starting quest names them.
    levelMode = LevelMode::IsChosen();
    if (levelMode) LevelIndex = LevelMode::PickedIndex();
    if (!instance) instance = this;
    if (const Ref<UIGame> hud = UIGame::Instance ? UIGame::Instance : SceneObject::FindInScene<UIGame>()) {
        hud->OnExitInMenu.Add(this, &GameEventManager::OnExitInMenu);
        hud->OnPausePanelOpen.Add(this, &GameEventManager::OnPausePanelOpen);
    }

    for (const Ref<MarkForMiniMap>& mark : MapMarksListTransform->FindAllBelow<MarkForMiniMap>()) mark->HideIcon();
    ReadQwests();
    for (const Ref<LevelsItem>& item : LevelsData->Levelitems) item->Object().SetOn(false);
    if (BaseProfile::SkipTraining()) levelMode ? OfferLevel() : OfferOpenWorld();
    InitAchievements();
}

void GameEventManager::ReadQwests() {
    try {
        // If reading throws, the assignment never happens: allQwests stays empty, the offers find
        // nothing and the rest of the start-up goes on.
        allQwests = QwestList::Read(QwestData, arena);
    } catch (const StoredValueError& error) {
        Log::Error("The quest list cannot be read, so no quest is offered: {}", error.what());
    }
}

void GameEventManager::OfferLevel() {
    // Only the first quest with this index is offered; with no match the level starts without one.
    const auto level = std::ranges::find(allQwests, LevelIndex, &Qwest::LevelIndex);
    if (level == allQwests.end()) return;
    PlaceQuestOnMap(**level);
    ReportProgress("Start");
}

// Offers each quest that is not completed and whose parent, if it has one, is. In a chain A, B, C
// with only A completed, B is offered: A is done and C still waits for B. LevelIndex ends as that
// of the last quest offered.
void GameEventManager::OfferOpenWorld() {
    const QwestProfile::Status completed = QwestProfile::QwestStatus();
    for (Qwest* qwest : allQwests) {
        if (completed.Contains(qwest->Name)) continue;
        if (qwest->ParentQwest && !completed.Contains(qwest->ParentQwest->Name)) continue;
        PlaceQuestOnMap(*qwest);
        LevelIndex = qwest->LevelIndex;
        ReportProgress("Start");
    }
}

// A quest's life

Ref<QwestStart> GameEventManager::PlaceQuestOnMap(Qwest& qwest) {
    availableQwests.push_back(&qwest);
    return GenerateQwestStartPoint(qwest);
}

Ref<QwestStart> GameEventManager::GenerateQwestStartPoint(Qwest& qwest) {
    PoolManager& pool = PoolManager::Instance();
    const Ref<QwestStart> marker = pool.GetFromPool(QwestStartPrefab, qwest.StartPosition);
    // The marker goes back to the pool for reuse, so it must let go of its quest first, or it
    // would still point to the old one.
    pool.AddBeforeReturnEvent(marker, {this, [marker] { marker->Qwest = nullptr; }});
    marker->Qwest = &qwest;
    // An additional radius of 0 gives the normal scale of 1, and 2 gives a scale of 3.
    marker->Object().SetLocalScale(Vec3(qwest.AdditionalStartPointRadius + 1));
    ToggleQwestMark(qwest, true);
    return marker;
}

void GameEventManager::StartQwest(Qwest& qwest) {
    // The erase is also the test for being on offer, so a second start of the same quest does
    // nothing. The time quest test comes first, which leaves a refused quest on offer.
    if (TimeQwestActive() || std::erase(availableQwests, &qwest) == 0) return;

    // All of this comes first, since the quest may end inside its own Init.
    ActiveQwests.push_back(&qwest);
    MarkedQwest = &qwest;
    ToggleQwestMark(qwest, false);
    if (qwest.IsTimeQwest()) {
        CurrentTimeQwest = &qwest;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance()) music->PlayTimeQuestClip();
    }
    qwest.Init();
    RefreshQwestArrow();
}

void GameEventManager::QwestFailed(Qwest& qwest) {
    // Here too the erase is the test: only an active quest is finished, unmarked and offered
    // again, so a repeated failure does not place a second marker.
    if (std::erase(ActiveQwests, &qwest) > 0) {
        if (BaseTask* task = qwest.GetCurrentTask()) task->Finished();
        Unmark(qwest);
        // Given up under his feet, it would start again at once.
        PlaceQuestOnMap(qwest)->WaitForHimToLeave();
        InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestFailed, qwest.QwestTitle);
        PointSoundManager::Instance()->PlaySoundAtPoint({}, "QwestFailed");
        EndTimeQwest(qwest);
    }
    ReportProgress("Failed");
}

void GameEventManager::QwestResolved(Qwest& qwest, const UniversalReward& reward) {
    // While a time quest runs, the completion of any other quest is ignored and that quest stays
    // active.
    if (!HearsEvents(&qwest)) return;
    EndTimeQwest(qwest);
    std::erase(ActiveQwests, &qwest);

    // A repeatable quest queues itself instead of its QwestTree and is not recorded as completed,
    // so OfferOpenWorld will not skip it at the next start.
    if (qwest.RepeatableQuest) {
        nextQuests.push_back(&qwest);
    } else {
        QwestProfile::Status completed = QwestProfile::QwestStatus();
        if (!completed.Contains(qwest.Name)) completed[qwest.Name] = true;
        QwestProfile::SetQwestStatus(completed);
        nextQuests.insert(nextQuests.end(), qwest.QwestTree.begin(), qwest.QwestTree.end());
    }
    // The countdown promises a mission: a level ends in the menu, and the last quest has none to follow it.
    if (!levelMode && !nextQuests.empty()) UiManager::instance->RestandStartTimer(true);
    Unmark(qwest);
    reward.GiveReward();
}

void GameEventManager::CallNextQwest() {
    // The queue is emptied before the walk, so each quest is offered once and anything queued
    // meanwhile waits for the next call.
    for (Qwest* qwest : std::exchange(nextQuests, {})) {
        PlaceQuestOnMap(*qwest);
        if (qwest->Name == LastQwestName) BaseProfile::ClearBaseDataAtlastLevel();
    }
}

// Called for timed and untimed quests alike; only the one that holds CurrentTimeQwest clears it
// and stops the music.
void GameEventManager::EndTimeQwest(const Qwest& qwest) {
    if (CurrentTimeQwest != &qwest) return;
    CurrentTimeQwest = nullptr;
    if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance()) music->StopTimeQuestClip();
}

// Items that are not listed keep their state, so those of an earlier quest stay on.
void GameEventManager::SwitchOnLevelItems(const std::vector<int>& ids) {
    for (const Ref<LevelsItem>& item : LevelsData->Levelitems) {
        if (std::ranges::count(ids, item->id) > 0) item->Object().SetOn(true);
    }
}

void GameEventManager::ReportProgress(std::string_view what) const {
    const std::string text = fmt::format("{} {} : {}", what, levelMode ? "LevelMode" : "OpenWorld", LevelIndex);
    Analytics::LogProgression(ProgressionStatus::Start, text);
    Analytics::LogEvent(text);
}

// Marks

Ref<SceneObject> GameEventManager::MarkedTarget() const {
    return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
}

// Passes the mark to the longest active quest, or to none. The quest must already be out of
// ActiveQwests, or it could be chosen again.
void GameEventManager::Unmark(const Qwest& qwest) {
    if (MarkedQwest != &qwest) return;
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::ToggleQwestMark(Qwest& qwest, bool show) {
    if (qwest.MMMarkId == -1) return;
    // The map mark is looked up at first use and then kept with the quest.
    if (!qwest.MarkForMiniMap)
        qwest.MarkForMiniMap = MapMarksListTransform->Child(qwest.MMMarkId).Find<MarkForMiniMap>();
    MarkForMiniMap& mark = *qwest.MarkForMiniMap;
    if (show) mark.Object().SetPosition(qwest.StartPosition);
    mark.Object().SetOn(show);
    show ? mark.ShowIcon() : mark.HideIcon();
}

void GameEventManager::RefreshQwestArrow() {
    if (!UIMarkManager::InstanceExist()) return;
    const bool shown = MarkedTarget() && QwestProfile::QwestArrow();
    // Without a target, or with the arrow turned off in the profile, the old target is left alone
    // and the arrow is only hidden.
    if (shown) UIMarkManager::Instance()->SetTargetStaticMark(MarkedTarget());
    UIMarkManager::Instance()->ActivateStaticMark(shown);
}

void GameEventManager::OnFrame() {
    if (!MMMark) return;
    MMMark->Object().SetOn(true);
    const Ref<SceneObject> target = MarkedTarget();
    if (!target) return MMMark->HideIcon();
    MMMark->Object().SetPosition(target->Position());
    MMMark->ShowIcon();
}

// Achievements

void GameEventManager::InitAchievements() {
    allAchievements = Object().FindAllBelow<IAchievement>();
    for (const Ref<IAchievement>& achievement : allAchievements) achievement->Init();
    // Saving before loading overwrites the stored progress with the state that Init has just set,
    // so the load below reads that back.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    activeAchievements = allAchievements;
    // This must follow the load, which restores the progress that IsDone judges. Finished
    // achievements hear no more events but stay in allAchievements, so they are still saved.
    std::erase_if(activeAchievements, [](const Ref<IAchievement>& achievement) { return achievement->IsDone(); });
}

void GameEventManager::SaveAchievements() {
    for (const Ref<IAchievement>& achievement : allAchievements) achievement->SaveAchiev();
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

void GameEventManager::LoadAchievements() {
    for (const Ref<IAchievement>& achievement : allAchievements) achievement->LoadAchiev();
}

// For the pause and quit callbacks: a failed save is logged there instead of escaping as an
// exception.
void GameEventManager::TrySaveAchievements() {
    try {
        SaveAchievements();
    } catch (const std::exception& error) {
        Log::Error("The achievements were not saved: {}", error.what());
    }
}

void GameEventManager::OnAppPause(bool paused) {
    if (paused) TrySaveAchievements();
}

void GameEventManager::OnQuit() {
    TrySaveAchievements();
}

// Advertisements

void GameEventManager::ShowAd() {
    AdsManagerCustom::TryShowInterstitial(Ad_PlaceHolder::PlaceHolder_MainMenu);
}

void GameEventManager::ShowTempAd() {
    AdsManagerCustom::TryShowInterstitial(Ad_PlaceHolder::PlaceHolder_GamePlay);
}

void GameEventManager::ShowReward(bool coins) {
    // The choice of currency is made now, by picking the callback; the amount is added only when
    // that callback runs.
    AdsManagerCustom::TryShowRewarded({this, coins ? &GameEventManager::Coins : &GameEventManager::Gems},
                                      "Rewarded Ad not Showing Error----");
}

void GameEventManager::Coins() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, AdvertisementCoins);
    Analytics::LogEvent("RewardedVideoCoinsClaimedOnCompletePanel");
}

void GameEventManager::Gems() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Gems, AdvertisementGems);
    Analytics::LogEvent("RewardedVideoDiamondsClaimedOnCompletePanel");
}

}  // namespace game
