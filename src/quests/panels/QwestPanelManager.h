#pragma once

#include "core/Game.h"
#include "engine/render/Texture.h"

namespace game {

class Qwest;

/// One line of the list of active quests, beside its background image.
class QwestUIRecord : public Component {
public:
    game::Qwest* Qwest = nullptr;

    /// The arrow follows this quest from now on, unless a massacre is under way.
    void RecordClick();
    void CancelQwest();
};

/// The list of active quests, each with its current task.
class QwestPanelManager : public Component {
public:
    TexturePtr markSprite, defaultSprite;     ///< behind the marked quest, and behind the others
    std::vector<Ref<QwestUIRecord>> Records;  ///< the first says that no quest is active

    void OnPanelOpen();
    void ReloadRecords();
    void ReviewRecords();

private:
    void OnSwitchedOn() override { OnPanelOpen(); }
};

}  // namespace game
