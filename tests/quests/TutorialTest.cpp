#include "engine/gui/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "quests/GameEventManager.h"
#include "quests/tutorial/TrainingManager.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Tutorial : public testing::PlayTest {
protected:
    void Play() {
        driver->ToMenu();
        driver->Click("Play");
    }
    void Expect(std::string_view text) {
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees(text); }, 15)) << text;
    }
    void Hold(const std::string& key, float seconds) {
        driver->Run("key " + key + " down");
        driver->Wait(seconds);
        driver->Run("key " + key + " up");
    }
    void Touch(Vec2 from, Vec2 stepPerFrame, float seconds) {
        driver->Finger(1, TouchPhase::Began, from);
        for (int frame = 0; frame < seconds * 60; ++frame) driver->Finger(1, TouchPhase::Held, from += stepPerFrame);
        driver->Finger(1, TouchPhase::Ended, from);
    }
    static Vec2 PlaceOf(const std::string& control) {
        const Vec2 center = TrainingManager::Instance->TutorialControls->FindChild(control)
                                ->Find<RectTransform>()
                                ->ScreenRect()
                                .Center();
        return {center.x, App::ScreenSize().y - center.y};
    }
    void ExpectTheOpenWorld() {
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Pause"); }, 15));
        EXPECT_FALSE(GameEventManager::Instance()->AvailableQwests().empty());
    }
    void Finish() {
        Expect("YOU ARE READY");
        driver->Wait(0.5f);
        driver->Click("To the city");
        ExpectTheOpenWorld();
    }
};

TEST_F(Tutorial, WithKeysAndMouseItGoesOnWhereItWasLeft) {
    Play();
    Expect("Welcome");
    EXPECT_TRUE(GameEventManager::Instance()->AvailableQwests().empty());
    driver->Frames(3);  // until the mouse is free
    driver->MoveMouse({300, 200});
    driver->Run("key MouseLeft tap");
    Expect("Run with");
    Hold("W", 0.6f);
    driver->Wait(3);
    EXPECT_TRUE(driver->Sees("Run with"));
    Hold("S", 0.6f);
    Expect("Look around");

    Restart();
    Play();
    Expect("Look around");
    for (int frame = 0; frame < 30; ++frame) driver->MoveMouse({4, 0});
    for (const auto& [text, key] :
         {std::pair{"to sprint", "Left Shift"}, {"Jump with", "Space"}, {"punches", "MouseLeft"}, {"the rope", "E"}}) {
        Expect(text);
        Hold(key, 1.1f);
    }
    Expect("first job");
    driver->Frames(3);
    driver->MoveMouse({300, 200});
    driver->Run("key MouseLeft tap");
    Finish();
}

TEST_F(Tutorial, WithFingersOnly) {
    constexpr Vec2 Middle{800, 360};
    Play();
    Expect("Welcome");
    Touch(Middle, {}, 0);
    Expect("Run with");
    Touch(Middle, {}, 0);  // a tap does not end an exercise
    driver->Wait(3);
    EXPECT_TRUE(driver->Sees("Run with"));
    Touch(PlaceOf("MoveJoystick/Base"), {0, -2}, 1.5f);
    Expect("Look around");
    Touch(Middle, {3, 0}, 0.6f);
    for (const auto& [text, control] :
         {std::pair{"to sprint", "Sprint"}, {"Jump with", "Jump"}, {"punches", "Fire"}, {"the rope", "ShootRope"}}) {
        Expect(text);
        Touch(PlaceOf(control), {}, 1.1f);
    }
    Expect("first job");
    Touch(Middle, {}, 0);
    Finish();
}

TEST_F(Tutorial, TheSettingAndANewGameBringItBackAndQuestsFollowIt) {
    const std::vector<const char*> ways[] = {{"Settings", "TutorialSwitch", "Close", "Play"}, {"New game", "Yes"}};
    driver->Start();
    for (const auto& buttons : ways) {
        Restart();
        driver->ToMenu();
        for (const char* button : buttons) {
            driver->Click(button);
            driver->Wait(0.5f);
        }
        Expect("Welcome");
        driver->Run("key Escape tap");
        ExpectTheOpenWorld();
    }
}

}  // namespace
}  // namespace game
