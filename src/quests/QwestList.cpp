/*
 * Converts the quest list to and from JSON. Write and Read both register the concrete task classes
 * first, because a quest holds its tasks as BaseTask pointers. Read then drops quests that could
 * not be played through, so the engine can follow task links and take the first task without
 * checks.
 */
#include "quests/QwestList.h"

#include "core/stored/CorvoSerializier.h"
#include "quests/Qwest.h"
#include "quests/tasks/CombatTasks.h"
#include "quests/tasks/ErrandTasks.h"
#include "quests/tasks/MovementTasks.h"

namespace game::QwestList {
namespace {

// A new task class has to be added here before quests that use it can be stored.
void RegisterTaskTypes() {
    CorvoSerializier::Register<ReachPointTask, DriveToPointTask, LeaveACarAtPointTask, StealAVehicleTask,
                               TeleportPlayerToPositionTask, CollectItemsTask, MassacreTask, ComboTask, CounterTask,
                               BuyGameItemTask>();
}

/// A task outside the quest's own list would never be told which quest it belongs to.
bool IsPlayable(const Qwest* qwest) {
    if (!qwest || qwest->TasksList.empty()) return false;
    // A null link is accepted, since it ends the chain.
    const auto isOwn = [&](const BaseTask* link) { return !link || std::ranges::count(qwest->TasksList, link) > 0; };
    return std::ranges::all_of(qwest->TasksList, [&](const BaseTask* task) {
        const auto* counter = dynamic_cast<const CounterTask*>(task);
        return task && isOwn(task->NextTask) && isOwn(task->PrevTask) && (!counter || isOwn(counter->ReturnTask));
    });
}

}  // namespace

std::string Write(const std::vector<Qwest*>& qwests) {
    RegisterTaskTypes();
    return CorvoSerializier::JSONSerialize(qwests);
}

std::vector<Qwest*> Read(std::string_view text, ObjectArena& owner) {
    RegisterTaskTypes();
    std::vector<Qwest*> qwests;
    for (Qwest* qwest : CorvoSerializier::JSONDeserialize<std::vector<Qwest*>>(text, owner)) {
        if (IsPlayable(qwest)) {
            // Followers are offered straight from QwestTree, without a look at the returned list,
            // so unplayable ones must be removed here as well.
            std::erase_if(qwest->QwestTree, std::not_fn(IsPlayable));
            qwests.push_back(qwest);
        } else {
            Log::Error("The quest \"{}\" is left out: some of its tasks are missing", qwest ? qwest->Name : "");
        }
    }
    return qwests;
}

}  // namespace game::QwestList
