#pragma once

#include "core/stored/StoredFields.h"
#include "quests/IEvent.h"

namespace game {

class Qwest;

/// One step of a quest. It hears the game's events while it is its quest's current task. The links between tasks are
/// plain pointers: the quest engine owns them all.
class BaseTask : public Tracked, public IEvent {
public:
    std::string TaskText;
    BaseTask* NextTask = nullptr;  ///< without one, success completes the quest
    BaseTask* PrevTask = nullptr;  ///< where it falls back to; without one, that fails the quest
    float AdditionalTimer = 0;     ///< seconds that a time quest gains when this task starts
    std::string DialogData;
    std::string EndDialogData;
    Ref<SceneObject> Target;  ///< what the arrow and the marks point at
    Qwest* CurrentQwest = nullptr;
    std::vector<int> LevelItemsId;  ///< switched on when it starts

    STORED_FIELDS("Game.GlobalComponent.Qwest.BaseTask", TaskText, NextTask, PrevTask, AdditionalTimer, DialogData,
                  EndDialogData, Target, CurrentQwest, LevelItemsId)

    virtual void TaskStart();
    /// For every task of a quest, each time that the quest starts.
    virtual void Init(Qwest& qwest) { CurrentQwest = &qwest; }
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Ref<SceneObject> TaskTarget() const { return Target; }
    /// False while another quest's countdown runs.
    bool HearsEvents() const;

protected:
    // Both finish this task and start the other before they return.
    void Next();
    void FallBack();
};

}  // namespace game
