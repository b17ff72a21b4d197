#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// All screens together. Positions are pixels from the bottom left.
namespace Gui {

/// Every element under the point whose graphic blocks the pointer, front to back.
std::vector<Ref<SceneObject>> HitTest(Vec2 position);
/// Whether a press on the middle of the element would reach it: it is on, on the screen and not covered.
bool IsReachable(SceneObject& element);

/// What can be read on the screen, back to front.
std::vector<std::string> VisibleTexts();

struct VisibleButton {
    Ref<SceneObject> Object;
    std::vector<std::string> Texts;  ///< those written on it
    Vec2 Center;
};
/// The buttons and toggles that can be seen and pressed.
std::vector<VisibleButton> VisibleButtons();

/// Presses there in the next frame and releases in the one after, with a pointer that a locked cursor does not stop.
void Tap(Vec2 position);

// For the engine.

void SendPointerEvents();
/// Tweens, layout and the developer panels.
void EndFrame();
/// Over whatever the bound framebuffer holds, filling its viewport.
void Draw();

}  // namespace Gui
}  // namespace engine
