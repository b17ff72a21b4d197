/*
 * Turns the tree of quest nodes in the scene into the text that the quest engine keeps. `Rebuild`
 * walks the tree through `QwestNodeBypass`, which has `QwestNode::ToPo` build each quest with its
 * tasks and then ties it to its parent. The quests and tasks live in an arena local to `Rebuild`,
 * so the text has to be written before that returns.
 */
#include "quests/authoring/QwestMaker.h"

#include "core/session/GameManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/QwestList.h"
#include "quests/authoring/TaskNodes.h"

namespace game {

Qwest* QwestNode::ToPo(ObjectArena& owner) const {
    TaskNode::Nodes nodes;
    TaskNode::Tasks tasks;
    for (const SceneObject* child : Object().Children()) {
        const Ref<TaskNode> node = child->Find<TaskNode>();
        // A child without a task node, such as a follow-up quest, is passed over. A task's child
        // counts even when it is switched off.
        if (!node) continue;
        if (*GameManager::ShowDebugs) Log::Info("{}", child->Name);
        nodes.push_back(node);
        tasks.push_back(node->ToPo(owner));
    }
    // Links need a second pass, since `NextTask` may name a node further down whose task did not
    // exist yet. It must also come before `tasks` is moved into the quest.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);

    Qwest& qwest = *owner.Make<Qwest>() = Qwest(std::move(tasks));
    qwest.Name = Object().Name;
    qwest.QwestTitle = QwestTitle;
    qwest.Rewards = Rewards;
    qwest.ShowQwestCompletePanel = ShowQwestCompletePanel;
    qwest.TimerValue = TimerValue;
    qwest.RepeatableQuest = RepeatableQuest;
    qwest.StartDialog = StartDialog;
    qwest.EndDialog = EndDialog;
    qwest.MMMarkId = MMMark ? MMMark->SiblingIndex() : -1;
    qwest.LevelIndex = LevelIndex;
    qwest.StartPosition = (StartPosition ? *StartPosition : Object()).Position();
    qwest.AdditionalStartPointRadius = AdditionalPointRadius;
    if (*GameManager::ShowDebugs) Log::Info("{}", ItemstoEnableOnstart.size());
    qwest.LevelItemsId = IdsOf(ItemstoEnableOnstart);
    return &qwest;
}

void QwestMaker::Rebuild() {
    const Ref<GameEventManager> manager = Object().FindAbove<GameEventManager>(Search::IncludeOff);
    if (!manager) return Log::Error("GameEventManager not found");
    if (Object().ChildCount() == 0) return Log::Error("QwestContainer not found");

    ObjectArena owner;
    std::vector<Qwest*> list;
    QwestNodeBypass(list, Object().Child(0), nullptr, owner);
    // A task link that leads out of its quest throws before this point, and the engine then keeps
    // its former text.
    manager->QwestData = QwestList::Write(list);
    // The maker runs at every start of the city, so what it prints for its author is a diagnostic here.
    if (*GameManager::ShowDebugs) Log::Info("data: {}", manager->QwestData);
}

void QwestMaker::QwestNodeBypass(std::vector<Qwest*>& list, const SceneObject& holder, Qwest* parent,
                                 ObjectArena& owner) {
    // Goes depth first: if A holds B, and D stands beside A, the list becomes A, B, D.
    for (const SceneObject* child : holder.Children()) {
        const Ref<QwestNode> node = child->Find<QwestNode>();
        // A quest that is switched off takes all the quests below it out of the list.
        if (!node || !child->IsOn()) continue;
        Qwest* qwest = node->ToPo(owner);
        list.push_back(qwest);
        qwest->ParentQwest = parent;
        if (parent) parent->QwestTree.push_back(qwest);
        QwestNodeBypass(list, *child, qwest, owner);
    }
}

}  // namespace game
