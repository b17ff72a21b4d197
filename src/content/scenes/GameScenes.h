#pragma once

namespace game::content {

/// Registers every scene, sets up what holds for the whole run, and asks for the first scene.
void Launch();

// Each scene is a list of calls to the builders of its parts, in the order in which those wake.
void BuildMenuScene();
void BuildGameScene();

}  // namespace game::content
