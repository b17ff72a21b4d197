/*
 * Declares the scene components that describe a quest's tasks, one class for each kind of task.
 * `TaskNode` holds what all kinds share and the two-step protocol: `ToPo` builds a task without
 * links, then `ProceedTaskLinks` connects it once its siblings are built. A new kind derives from
 * it, makes its task with `Make` and overrides `ProceedTaskLinks` only if it has links beyond the
 * next and the previous task.
 */
#pragma once

#include "core/stored/Boxed.h"
#include "npc/factions/Faction.h"
#include "quests/IEvent.h"
#include "vehicles/VehicleType.h"
#include "weapons/WeaponNameList.h"

namespace game {

class LevelsItem;
class VehiclePointTask;

// Scene references cannot go into the stored quest text, so quests and tasks name level items by
// these ids.
std::vector<int> IdsOf(const std::vector<Ref<LevelsItem>>& items);

/// Describes one task, on a child of its quest's node. See the task classes for what the fields mean.
class TaskNode : public Component {
public:
    using Tasks = std::vector<BaseTask*>;
    using Nodes = std::vector<Ref<TaskNode>>;

    std::string TaskText;
    Ref<TaskNode> PrevTask, NextTask;  ///< of the same quest
    float AdditionalTimer = 0;
    std::string DialogData, EndDialogData;
    std::vector<Ref<LevelsItem>> ItemstoEnableOnstart;

    /// Its task, as yet without links.
    virtual BaseTask* ToPo(ObjectArena& owner);
    /// `tasks` holds what each of `nodes` has built.
    virtual void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const;
    /// Throws for a node of another quest.
    static BaseTask* GetBaseTask(Ref<TaskNode> node, const Tasks& tasks, const Nodes& nodes);

protected:
    /// A new task with the fields that all tasks have.
    template <class Task>
    Task* Make(ObjectArena& owner) const {
        // `Task` must derive from `BaseTask`, or the call below does not compile. The arena owns
        // the result, so the pointer must not outlive `owner`.
        Task* task = owner.Make<Task>();
        ToPoBase(*task);
        return task;
    }
    /// Its own, without such a point.
    Vec3 PositionOf(Ref<SceneObject> point) const { return (point ? *point : Object()).Position(); }

private:
    // Overrides of `ToPo` reach it through `Make`, so none of them can forget the common fields.
    void ToPoBase(BaseTask& task) const;
};

class ReachPointTaskNode : public TaskNode {
public:
    // Optional: when unset, the node's own position is used, so the node itself can be placed at
    // the goal.
    Ref<SceneObject> PointPosition;
    float AdditionalPointRadius = 0;

    BaseTask* ToPo(ObjectArena& owner) override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    Ref<SceneObject> PointPosition;
    VehicleList VehicleName = VehicleList::None;
    float PointRadius = 2;
    // The member has the same name as its type, hence the `game::` in front. Before `::` the
    // compiler looks only for types and namespaces, so the default still finds the enum.
    game::VehicleType VehicleType = VehicleType::Any;

    BaseTask* ToPo(ObjectArena& owner) override;

protected:
    void Describe(VehiclePointTask& task) const;
};

// Inherits the fields and `Describe`, but not the building: the base's `ToPo` would make a
// `DriveToPointTask`.
class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    std::string AtPointDialog;
    float LeaveRange = 10;

    BaseTask* ToPo(ObjectArena& owner) override;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    VehicleList VehicleName = VehicleList::None;
    game::VehicleType VehicleType = VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType;

    BaseTask* ToPo(ObjectArena& owner) override;
};

class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 0;
    game::QwestPickupType QwestPickupType = QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

    BaseTask* ToPo(ObjectArena& owner) override;
};

class MassacreTaskNode : public TaskNode {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

    BaseTask* ToPo(ObjectArena& owner) override;
};

class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    BaseTask* ToPo(ObjectArena& owner) override;
};

class CounterTaskNode : public TaskNode {
public:
    int Counts = 0;
    // A third link, resolved in the override of `ProceedTaskLinks`. It must be a task of the same
    // quest, or may be left unset.
    Ref<TaskNode> ReturnTask;

    BaseTask* ToPo(ObjectArena& owner) override;
    // Has to call the base version too, or the next and previous tasks would stay unlinked.
    void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const override;
};

class BuyGameItemTaskNode : public TaskNode {
public:
    int AddMoneyBeforeStartTask = 0;
    int ItemID = 0;
    bool InGems = false;

    BaseTask* ToPo(ObjectArena& owner) override;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    // Chooses the source of the pose: true takes it from `m_TargetPoint` at each build, false uses
    // the two values below as they were entered.
    bool m_LoadPositionFromTargetTransform = false;
    Ref<SceneObject> m_TargetPoint;
    Vec3 m_TargetPositon{};
    Quat m_TargetRotation{};

    // Changes the node itself when the flag is set, which is why `ToPo` is not const in this
    // family.
    BaseTask* ToPo(ObjectArena& owner) override;
    /// Takes the pose of `m_TargetPoint`, if it is told to.
    void UpdatePostions();
};

}  // namespace game
