#pragma once

namespace game::content {

/// The screens of the menu scene; `UIMenu` is on "UI". Others add theirs with `Ui::Find`:
///
///     Canvas                 its `MenuPanelManager` swaps "Home" for "Loading" or another full-screen page
///     Canvas/Home/Buttons    the column under the logo, with room for six: Play, New game, Settings, Exit
///     Canvas/Home/Extras     a row at the bottom right for 84-unit `IconButton`s
///     Canvas/Settings        see `SettingsRow`
///     Popups                 a second canvas, in front, with the yes/no panel
void BuildMenuScreens();

/// The hero on a roof above the skyline, with the sun and the camera.
void BuildMenuBackdrop();

}  // namespace game::content
