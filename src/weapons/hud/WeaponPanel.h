#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"

namespace game {

/// The panel of slot buttons. The game is paused while it is open.
class ChooseWeaponPanel : public Component {
public:
    /// Nothing while the hero is in a vehicle or lies on the ground.
    void OpenPanel();
    void ClosePanel();
};

/// The button of one weapon slot.
class UIWeaponHelper : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<engine::Button> Button;  ///< the one beside it if empty
    Ref<Image> ButtonIcon;       ///< its face; the image beside it if empty
    Ref<Image> WeaponIcon;
    Ref<Text> WeaponName;        ///< optional
    TexturePtr EmptySlotIcon;    ///< a locked slot shows the shop's lock
    Ref<SceneObject> WaterMark;  ///< shown in a free slot without a weapon
    /// A locked slot can be pressed, but only to buy it: its face, its lock and its note tell it from a free one.
    Color AvailavleColor = Color::White, LockedColor = Color::White, LockedIconColor = Color::White;
    Ref<SceneObject> LockedMark;  ///< optional; shown in place of `WaterMark`

    /// Chooses the slot, or offers to unlock it.
    void OnClick();

private:
    void OnSwitchedOn() override { UpdateImage(); }
    void UpdateImage();
};

}  // namespace game
