#pragma once

#include "content/scenes/CameraRig.h"
#include "content/scenes/CoreServices.h"
#include "content/screens/GameScreens.h"
#include "content/screens/Ui.h"
#include "core/profile/BaseProfile.h"
#include "engine/scene/Scenes.h"
#include "player/progress/LevelManager.h"
#include "support/PlayTest.h"

namespace game {

/// The game's real screens and camera, with no city and no hero to get in the way. The screen is 1920x1080.
class ScreensTest : public testing::PlayTest {
protected:
    ScreensTest() {
        BaseProfile::StoreValue(true, "PerformanceDetected");
        App::SetScreenSize(1920, 1080);
        Scenes::Register("Screens", [] {
            content::BuildCoreServices();
            SceneObject::Create("Levels").Add<LevelManager>();
            content::BuildCameraRig();
            content::BuildGameScreens();
        });
        Scenes::Load("Screens");
        driver->Wait(0.5f);
    }

    static SceneObject& Control(const std::string& path) { return content::Ui::Find("Canvas/Game/Controls/" + path); }

    /// As a finger counts: from the top left.
    static Vec2 MiddleOf(SceneObject& element) {
        const Vec2 middle = element.Find<RectTransform>()->ScreenRect().Center();
        return {middle.x, App::ScreenSize().y - middle.y};
    }
};

}  // namespace game
