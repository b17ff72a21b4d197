/*
 * Plays the tutorial through the test driver as a player would, by keys, mouse or touch. A run
 * enters from the menu, waits for a step's words, gives the input that step asks for and waits for
 * the next words, so the calls must follow the order of the steps. The state behind it lives in
 * the TrainingManager and GameEventManager singletons: no quests are on offer while the tutorial
 * runs, and they begin once it is finished or skipped. Several tests restart the game to see what
 * the profile keeps.
 */
#include "engine/gui/Graphic.h"
#include "engine/gui/Gui.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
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
        // The words may take a while to appear, so this polls for up to 15 seconds. A failed
        // assertion leaves this helper only; the test that called it goes on with its next line.
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees(text); }, 15)) << text;
    }
    void Hold(const std::string& key, float seconds) {
        driver->Run("key " + key + " down");
        driver->Wait(seconds);
        driver->Run("key " + key + " up");
    }
    // A duration of 0 sends Began and Ended with no Held between, which makes a tap. Otherwise the
    // finger moves one step before each Held event: 1.5 seconds at {0, -2} gives 90 events and
    // takes 180 off y.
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
        // Finger positions count y from the opposite edge to screen rects, so y is mirrored: on a
        // screen 720 high, a control centred at y 100 is touched at y 620.
        return {center.x, App::ScreenSize().y - center.y};
    }
    /// From the step that asks him to look round to the last words.
    void LookAndTheRestByKeys() {
        for (int frame = 0; frame < 30; ++frame) driver->MoveMouse({4, 0});
        for (const auto& [text, key] : {std::pair{"to sprint", "Left Shift"},
                                        {"Jump with", "Space"},
                                        {"punches", "MouseLeft"},
                                        {"the rope", "E"}}) {
            Expect(text);
            Hold(key, 1.1f);
        }
        Expect("first job");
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
    // 0.6 seconds of W is not enough, and the three idle seconds add nothing. Another 0.6 with S
    // brings the total to 1.2 and ends the step, so the time is summed over presses and
    // directions.
    Hold("W", 0.6f);
    driver->Wait(3);
    EXPECT_TRUE(driver->Sees("Run with"));
    Hold("S", 0.6f);
    Expect("Look around");

    Restart();
    Play();
    Expect("Look around");
    LookAndTheRestByKeys();
    driver->Frames(3);
    driver->MoveMouse({300, 200});
    driver->Run("key MouseLeft tap");
    Finish();
}

// Words that a tap ends take Space and Enter as a dialog does, and keep them from the hero under them; the steps that
// teach a control leave its key to it.
TEST_F(Tutorial, SpaceAndEnterTapTheWordsWithoutReachingTheHero) {
    // Samples the hero's height on 60 frames in a row, since a jump can peak on any of them. Those
    // frames also give the words time to change before the check that follows.
    const auto highestInASecond = [&] {
        float highest = -1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            driver->Frames(1);
            highest = std::max(highest, PlayerManager::Instance()->Player->Object().Position().y);
        }
        return highest;
    };
    Play();
    Expect("Welcome");
    driver->Wait(1);
    const float ground = PlayerManager::Instance()->Player->Object().Position().y;
    // A touch on the words goes on to the panel that hands it through to the controls below; only the line that asks
    // for the tap is the keys' button.
    const Vec2 words = TrainingManager::Instance->MessageText->Object().Find<RectTransform>()->ScreenRect().Center();
    EXPECT_EQ(Gui::HitTest(words).front().Get(), TrainingManager::Instance->TrainingPanel.Get());
    driver->Run("key Space tap");
    EXPECT_LT(highestInASecond() - ground, 0.05f) << "he jumped under the words";
    EXPECT_TRUE(driver->Sees("Run with"));
    driver->Run("key Return tap");  // the next words are an exercise: no key taps them
    driver->Wait(1);
    EXPECT_TRUE(driver->Sees("Run with"));
    driver->Run("key Space tap");
    EXPECT_GT(highestInASecond() - ground, 0.3f) << "Space is his again";

    Hold("W", 1.1f);
    Expect("Look around");
    LookAndTheRestByKeys();
    driver->Wait(1);
    driver->Run("key Return tap");
    Finish();
}

TEST_F(Tutorial, ThreeQuickClicksThrowTheFewPunchesThatItAsksFor) {
    Play();
    Expect("Welcome");
    driver->Frames(3);
    driver->MoveMouse({300, 200});
    driver->Run("key MouseLeft tap");
    Expect("Run with");
    Hold("W", 1.1f);
    Expect("Look around");
    for (int frame = 0; frame < 30; ++frame) driver->MoveMouse({4, 0});
    Expect("to sprint");
    Hold("Left Shift", 1.1f);
    Expect("Jump with");
    Hold("Space", 0.1f);
    Expect("punches");
    // This step has to accept three short presses: the button is down for 6 of 36 frames, where
    // the other keyboard runs hold it for 1.1 seconds.
    for (int click = 0; click < 3; ++click) {  // as quick as a mouse clicks: down for two frames
        driver->KeyDown(Key::MouseLeft);
        driver->Frames(2);
        driver->KeyUp(Key::MouseLeft);
        driver->Frames(10);
    }
    Expect("the rope");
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

/// A key hint: a box with round corners, in pixels.
struct Cap {
    Rect Box;
    float Radius;

    /// Of the cap's nearest and farthest points from a point.
    std::pair<float, float> Reach(Vec2 from) const {
        // Shrunk by the radius, the box becomes the rectangle whose corners are the centres of the
        // round corners. Take a box from (0, 0) to (40, 20) with radius 5, seen from (60, 10):
        // inner runs from (5, 5) to (35, 15), the nearest point is (35, 10), and 25 - 5 gives 20.
        const Rect inner = Box.Grown(-Radius);
        const Vec2 nearest = glm::clamp(from, inner.Min, inner.Max);
        // On each axis the far side lies across the centre from the point. In the same example
        // that is the corner (5, 5), about 55.2 away, so the cap reaches 60.2.
        const Vec2 farthest(from.x < inner.Center().x ? inner.Max.x : inner.Min.x,
                            from.y < inner.Center().y ? inner.Max.y : inner.Min.y);
        return {std::max(Distance(from, nearest) - Radius, 0.f), Distance(from, farthest) + Radius};
    }
};

Cap CapOf(const SceneObject& hint) {
    // ScreenRect is in pixels while the corner radius is in canvas units, so the scale brings both
    // to one measure.
    return {hint.Find<RectTransform>()->ScreenRect(), hint.Find<Image>()->CornerRadius * Canvas::Scale()};
}

// What a ring surrounds must lie inside its rim, and every other key hint outside it. The stick's step frames the
// stick for fingers and W A S D for the keyboard, and no step speaks of what the player in front of it does not have.
TEST_F(Tutorial, EachRingSurroundsItsControlAndKeyHintAndEachStepSpeaksOfWhatIsInUse) {
    for (const auto& [size, fingers] : {std::pair{Vec2(960, 540), false},
                                        {Vec2(1920, 1080), false},
                                        {Vec2(960, 540), true},
                                        {Vec2(1920, 1080), true}}) {
        engine::EngineOptions options = DefaultOptions();
        options.Width = static_cast<int>(size.x);
        options.Height = static_cast<int>(size.y);
        options.MouseIsFinger = fingers;
        Restart(options);
        Play();
        Expect("Welcome");
        TrainingManager& manager = *TrainingManager::Instance;
        const auto hints = manager.TutorialControls->FindAllBelow<RectTransform>(Search::IncludeOff);
        std::vector<Ref<TrainingBase>> steps = manager.StartTrainings;
        steps.insert(steps.end(), manager.OnActiveTrainings.begin(), manager.OnActiveTrainings.end());
        for (const Ref<TrainingBase>& step : steps) {
            if (!step->usePointer) continue;
            SCOPED_TRACE(fmt::format("{} at {}x{}{}", step->TrainingName, size.x, size.y, fingers ? " by touch" : ""));
            // Starts the step directly instead of playing up to it, then lets a frame pass before
            // the text and the ring are read.
            manager.StartTraining(*step);
            driver->Frames(1);
            const std::string& says = manager.MessageText->GetText();
            for (const char* other : fingers ? std::vector{"W A S D", "mouse", "Shift", "Space", "press E"}
                                             : std::vector{"drag", "this button"}) {
                EXPECT_EQ(says.find(other), std::string::npos) << says;
            }
            const Rect ring = manager.Pointers.front()->ScreenRect();
            const float outer = ring.Size().x / 2;
            // The rect reaches to the outside of the rim. At 200 pixels wide, with an outline of 6
            // and a scale of 1.5, outer is 100 and inner is 91. Half the width serves as a radius
            // only because the rect is square, which is checked next.
            const float inner = outer - manager.Pointers.front()->Object().Find<Image>()->Outline * Canvas::Scale();
            EXPECT_NEAR(ring.Size().x, ring.Size().y, 0.5f);

            const SceneObject& control = *step->ObjectForActive->Object().Parent();
            if (step->TrainingName == "Move") {
                EXPECT_EQ(control.Name, fingers ? "Base" : "MoveKeys");
            }
            EXPECT_GE(ring.Min.y, -0.5f) << "on the screen";
            const Rect disc = control.Find<RectTransform>()->ScreenRect();
            // A disc lies within a circle when the distance between their centres plus its own
            // radius is no more than the circle's. With inner at 91, a control 150 wide and 5 off
            // centre gives 80 and passes.
            EXPECT_LE(Distance(ring.Center(), disc.Center()) + disc.Size().x / 2, inner) << control.Name;
            for (const Ref<RectTransform>& element : hints) {
                if (element->Object().Name != "KeyHint") continue;
                const auto [nearest, farthest] = CapOf(element->Object()).Reach(ring.Center());
                if (element->Object().IsUnder(control)) {
                    EXPECT_LE(farthest, inner) << "its own key";
                } else {
                    EXPECT_GE(nearest, outer) << "the key of " << element->Object().Parent()->Name;
                }
            }
        }
        if (!fingers) {  // a finger in mid-step: the step speaks to it at once
            const Vec2 aside = size * Vec2(0.5f, 0.6f);
            // No step is started anew here: the one the loop left running has to change its own
            // text when a finger arrives.
            driver->Finger(1, TouchPhase::Began, aside);
            driver->Finger(1, TouchPhase::Ended, aside);
            driver->Frames(2);
            EXPECT_NE(manager.MessageText->GetText().find("this button"), std::string::npos);
        }
    }
}

TEST_F(Tutorial, TheSettingAndANewGameBringItBackAndQuestsFollowIt) {
    // Buttons in the order they are clicked. The second way starts from the profile in which the
    // first has just skipped the tutorial, so the welcome has to come back through the new game.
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

// The level a new player picks waits for the tutorial: skipped or done, the scene it reloads begins that level alone.
TEST_F(Tutorial, ALevelPickedOnANewProfileBeginsOnceTheTutorialIsSkippedOrDone) {
    for (const bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "skipped" : "done");
        engine::EngineOptions fresh = DefaultOptions();
        // Each run gets a folder of its own, or the second would find the profile in which the
        // first had already left the tutorial.
        fresh.DataDir = dataDir / (skipped ? "skipped" : "done");
        std::filesystem::create_directories(fresh.DataDir);
        Restart(fresh);
        driver->ToMenu();
        driver->Click("Levels");
        driver->Wait(0.5f);
        driver->Click("Level 1");
        Expect("Welcome");
        EXPECT_TRUE(GameEventManager::Instance()->AvailableQwests().empty());
        if (skipped) {
            driver->Click("Skip");
        } else {
            TrainingManager::Instance->TrainingComplete_Custom();
            driver->Frames(2);
            driver->Click("To the city");
        }
        const auto begun = [] {
            // The scene reloads after the click, so there may be no manager for a while; the null
            // check keeps the polling going until the new one has its quest.
            const Ref<GameEventManager> quests = GameEventManager::Instance();
            return quests && quests->ActiveQwests.size() == 1;
        };
        ASSERT_TRUE(driver->WaitUntil(begun, 15));
        const GameEventManager& quests = *GameEventManager::Instance();
        EXPECT_EQ(quests.ActiveQwests.front()->LevelIndex, 0);
        EXPECT_TRUE(quests.AvailableQwests().empty());
    }
}

}  // namespace
}  // namespace game
