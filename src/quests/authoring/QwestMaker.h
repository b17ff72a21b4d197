#pragma once

#include "core/Game.h"
#include "core/stored/Boxed.h"
#include "quests/UniversalReward.h"

namespace game {

class LevelsItem;
class Qwest;

/// Describes one quest, named after its object. Its children carry its tasks and the quests that follow it.
class QwestNode : public Component {
public:
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    Ref<SceneObject> MMMark;  ///< a child of the engine's `MapMarksListTransform`; optional
    std::string StartDialog, EndDialog;
    Ref<SceneObject> StartPosition;  ///< the node's own, without one
    float AdditionalPointRadius = 0;
    std::vector<Ref<LevelsItem>> ItemstoEnableOnstart;
    int LevelIndex = -1;

    /// Its quest and that quest's tasks, without the follow-ups.
    Qwest* ToPo(ObjectArena& owner) const;
};

/// Beside the quest engine: writes the nodes below its object's first child into the engine's quest list.
class QwestMaker : public Component {
public:
    void Rebuild();

private:
    /// Lists the quests of the children of `holder`, each followed by its own follow-ups.
    static void QwestNodeBypass(std::vector<Qwest*>& list, const SceneObject& holder, Qwest* parent,
                                ObjectArena& owner);
};

}  // namespace game
