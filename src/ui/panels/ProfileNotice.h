#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

class MenuPanelManager;
class PanelAnimator;

/// Tells the player, once for each kind, what went wrong with the saved game: a full disk, a folder that may not be
/// written to, a file that cannot be opened, or a damaged one that was set aside. It waits until the scene shows its
/// first page and nothing over it, and then takes that page's place, so that it covers nothing.
class ProfileNotice : public Component {
public:
    Ref<MenuPanelManager> Panels;
    Ref<PanelAnimator> Panel;
    Ref<Text> Heading;
    Ref<Text> Message;
    bool PausesGame = false;  ///< in the open world, while it shows

    /// Back to the page it stood in for.
    void Close();

private:
    void OnFrame() override;
    /// Whether the first page is showing, with no other panel of the stack, dialog or question over it.
    bool IsFree() const;

    bool pausedGame = false;
};

}  // namespace game
