/*
 * Builds the runtime tasks from the nodes that describe them in the scene. Each `ToPo` makes the
 * task class that fits its node, lets `Make` fill the common fields and then copies its own. Links
 * are left empty at first, because they point to other tasks. Once every node of the quest has
 * built its task, `ProceedTaskLinks` turns node references into task pointers through
 * `GetBaseTask`.
 */
#include "quests/authoring/TaskNodes.h"

#include "quests/levels/LevelItems.h"
#include "quests/tasks/CombatTasks.h"
#include "quests/tasks/ErrandTasks.h"
#include "quests/tasks/MovementTasks.h"

namespace game {

// Keeps the order and any duplicates. Each reference must be set, as its id is read without a
// test.
std::vector<int> IdsOf(const std::vector<Ref<LevelsItem>>& items) {
    std::vector<int> ids;
    for (const Ref<LevelsItem>& item : items) ids.push_back(item->id);
    return ids;
}

BaseTask* TaskNode::ToPo(ObjectArena& owner) {
    return Make<BaseTask>(owner);
}

void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
    task.LevelItemsId = IdsOf(ItemstoEnableOnstart);
}

// Call it only when `tasks` is complete, since a link may lead forwards as well as back.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    task.NextTask = GetBaseTask(NextTask, tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask, tasks, nodes);
}

BaseTask* TaskNode::GetBaseTask(Ref<TaskNode> node, const Tasks& tasks, const Nodes& nodes) {
    // An unset link is valid and stays null, as with the `NextTask` of a last task.
    if (!node) return nullptr;
    const auto found = std::ranges::find(nodes, node);
    // The two lists run in parallel, so a node's place is also its task's place: the third of
    // `nodes` is found at index 2 and gives `tasks[2]`.
    if (found != nodes.end()) return tasks.at(found - nodes.begin());

    const Ref<SceneObject> parent = node->Object().Parent();
    const Ref<TaskNode> next = node->NextTask;
    // The message names the node's parent, the node and the node that follows it, each node with
    // its id, so that the bad link can be found in the scene.
    throw std::invalid_argument(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ",
                                            node->Object().Name, node->Id(), next ? next->Object().Name : "",
                                            next ? next->Id() : 0, parent ? parent->Name : ""));
}

BaseTask* ReachPointTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<ReachPointTask>(owner);
    // The position is read once, while the task is built. Moving the point later has no effect on
    // this task until the nodes are built again.
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

// Fills what both vehicle tasks share. It takes their common base, so one version serves
// `DriveToPointTask` and `LeaveACarAtPointTask`.
void DriveToPointTaskNode::Describe(VehiclePointTask& task) const {
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
}

BaseTask* DriveToPointTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<DriveToPointTask>(owner);
    Describe(*task);
    return task;
}

BaseTask* LeaveACarAtPointTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<LeaveACarAtPointTask>(owner);
    Describe(*task);
    task->AtPointDialog = AtPointDialog;
    // This is a distance of its own beside `PointRadius`, which `Describe` has already copied.
    task->Range = LeaveRange;
    return task;
}

BaseTask* StealAVehicleTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<StealAVehicleTask>(owner);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

BaseTask* CollectItemTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<CollectItemsTask>(owner);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

BaseTask* MassacreTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<MassacreTask>(owner);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    return task;
}

BaseTask* ComboTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<ComboTask>(owner);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

BaseTask* CounterTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<CounterTask>(owner);
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast holds only if `task` came from this node's own `ToPo`, so the caller must pair each
    // node with the task at the same index. `ReturnTask` obeys the same rule as the other links:
    // it may be unset, but not lead to another quest.
    static_cast<CounterTask&>(task).ReturnTask = GetBaseTask(ReturnTask, tasks, nodes);
}

BaseTask* BuyGameItemTaskNode::ToPo(ObjectArena& owner) {
    auto* task = Make<BuyGameItemTask>(owner);
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    // Without the flag the pose typed into the node stands. With it, `m_TargetPoint` must be set,
    // and its pose overwrites the typed one.
    if (!m_LoadPositionFromTargetTransform) return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

BaseTask* TeleportPlayerToPositionTaskNode::ToPo(ObjectArena& owner) {
    // Comes before the copy below, or the task would get the pose from before the target was last
    // moved.
    UpdatePostions();
    auto* task = Make<TeleportPlayerToPositionTask>(owner);
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    return task;
}

}  // namespace game
