#pragma once

// What only `--developer` shows.

namespace game::content {

/// The camera kit's demonstrations: "CameraKit", "CameraKitPlayers" and "CameraKitFight".
void RegisterCameraKitScenes();
/// The menu's way to them. After the menu's screens.
void AddCameraKitButton();
/// The cheat panel of the game scene.
void BuildCheats();

}  // namespace game::content
