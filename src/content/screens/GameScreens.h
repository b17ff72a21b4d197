#pragma once

namespace game::content {

/// The screens of the game scene. Others add their widgets with `Ui::Find`:
///
///     Canvas                     its `MenuPanelManager` (UIGame::PanelManager) swaps "Game" for a full-screen panel;
///                                `UIGame::BackToGame` returns
///     Canvas/Game/Controls       see ControlPanels.h
///     Canvas/Game/Main/          Health Stamina (sliders), Crosshair (image), Wanted, Feed, and these empty places:
///         Minimap                280 square, top left
///         Quest                  460 x 150, below the minimap
///         Timer                  360 x 90, top middle
///         Weapon                 280 x 130, on the right below the stars
///         Buttons                a row at the top right that ends with "Pause": add 84-unit `HudButton`s in front
///     Canvas/Pause/Card/Body/Buttons      the pause panel's column, which the card grows with
///     Canvas/Settings/Card/Body/Rows      see `SettingsRow`
///     Popups                     a second canvas, in front of all that, with the yes/no panel
void BuildGameScreens();

}  // namespace game::content
