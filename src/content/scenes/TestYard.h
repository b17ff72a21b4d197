#pragma once

namespace game::content {

/// The scene "TestYard": every service of the engine at work in one picture. No menu leads to it.
void BuildTestYard();

}  // namespace game::content
