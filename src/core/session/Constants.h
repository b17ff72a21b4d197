#pragma once

namespace game::Constants {

/// Scenes are loaded by these names: `Scenes::Load(EnumName(Constants::Scenes::Game))`.
enum class Scenes { Menu, Game, PerformanceDetecting };

/// The page that the menu opens on.
enum class MenuState { None, Levels };

}  // namespace game::Constants
