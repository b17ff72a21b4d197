#pragma once

#include "core/stored/Boxed.h"
#include "quests/IEvent.h"

namespace game {

class LevelsDataHandler;
class MarkForMiniMap;
class QuestPickUp;
class Qwest;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
struct UniversalReward;

/// The quest engine: it reads the quest list, offers, starts, fails and completes quests, and passes the game's events
/// to their current tasks and to the achievements.
class GameEventManager : public Component {
public:
    /// Serves the quests first, then the achievements.
    class GameEvent : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : manager(manager) {}

        void PlayerDeadEvent(DethType type) override;
        void NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) override;
        void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) override;
        void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;
        void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
        void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
        void GetOutVehicleEvent(DrivableVehicle& vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(DrivableVehicle& vehicle) override;
        void BuyItemEvent(GameItem& item) override;

    private:
        using Action = std::function<void(IEvent&)>;

        void ByPass(const Action& action);    ///< to the quests
        void ByByPass(const Action& action);  ///< to the achievements
        void PassToAll(const Action& action);

        GameEventManager& manager;
    };

    /// Empty in a scene without one.
    static Ref<GameEventManager> Instance() { return FindInstance(instance); }
    /// Where the game raises its events: the engine's `Event`, or nobody in a scene without an engine.
    static IEvent& Events();

    GameEvent Event{*this};
    std::string QwestData;                              ///< the quest list; see `QwestMaker`
    Ref<SceneObject> storeFiller;                       ///< switched on by a task that asks for a purchase
    Ref<MarkForMiniMap> MMMark;                         ///< the map mark that follows the marked quest's target
    Ref<SceneObject> MapMarksListTransform;             ///< its children mark the offered quests
    std::vector<TemplateOf<QuestPickUp>> questPickUps;  ///< one for each kind of quest item
    TemplateOf<QwestStart> QwestStartPrefab;
    TemplateOf<QwestPoint> QwestPointPrefab;
    TemplateOf<QwestVehiclePoint> QwestVehiclePointPrefab;
    Ref<LevelsDataHandler> LevelsData;
    bool AchievmentsReset = false;  ///< stores every achievement afresh at the start

    std::vector<Qwest*> ActiveQwests;
    Qwest* MarkedQwest = nullptr;       ///< the one that the arrow and the marks follow
    Qwest* CurrentTimeQwest = nullptr;  ///< while it runs, no other quest starts, hears events or completes
    bool MassacreTaskActive = false;
    std::vector<Ref<IAchievement>> allAchievements;
    std::vector<Ref<IAchievement>> activeAchievements;  ///< one that is done takes itself out
    bool levelMode = false;
    int LevelIndex = -1;  ///< the level being played, or that of the quest offered last

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }
    bool HearsEvents(const Qwest* qwest) const { return !TimeQwestActive() || qwest == CurrentTimeQwest; }
    /// Where the marked quest leads; empty if nowhere.
    Ref<SceneObject> MarkedTarget() const;
    const std::vector<Qwest*>& AllQwests() const { return allQwests; }
    const std::vector<Qwest*>& AvailableQwests() const { return availableQwests; }

    /// Offers it: a start marker in the city and a mark on the map. Returns the marker.
    Ref<QwestStart> PlaceQuestOnMap(Qwest& qwest);
    /// Nothing for a quest that is not on offer, or while a time quest runs.
    void StartQwest(Qwest& qwest);
    /// It is offered again.
    void QwestFailed(Qwest& qwest);
    void QwestResolved(Qwest& qwest, const UniversalReward& reward);
    /// Offers the quests that waited for the pause between quests to end.
    void CallNextQwest();
    void RefreshQwestArrow();
    void SwitchOnLevelItems(const std::vector<int>& ids);
    /// Tells analytics "<what> LevelMode : 3" or "<what> OpenWorld : -1".
    void ReportProgress(std::string_view what) const;

    /// The collectible sets too.
    void SaveAchievements();
    void LoadAchievements();
    void OnExitInMenu() { SaveAchievements(); }
    void OnPausePanelOpen() { SaveAchievements(); }

    // Advertisements. None of these throws.
    void ShowAd();
    void ShowTempAd();
    void ShowReward(bool coins);
    void Coins();
    void Gems();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

    void ReadQwests();
    void OfferLevel();
    void OfferOpenWorld();
    void InitAchievements();
    void TrySaveAchievements();
    Ref<QwestStart> GenerateQwestStartPoint(Qwest& qwest);
    void ToggleQwestMark(Qwest& qwest, bool show);
    void Unmark(const Qwest& qwest);
    void EndTimeQwest(const Qwest& qwest);

    static inline Ref<GameEventManager> instance;

    ObjectArena arena;  ///< owns the quests and their tasks
    std::vector<Qwest*> allQwests;
    std::vector<Qwest*> availableQwests;
    std::vector<Qwest*> nextQuests;
};

}  // namespace game
