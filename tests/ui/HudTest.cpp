/*
 * Checks the game screen's panels, message feed, counters and widgets, and the settings. Most
 * tests hand something straight to a manager or panel, let the driver run frames or seconds, and
 * then read the outcome. They read it in three ways: through the driver's Sees for text that a
 * player could read, through the scene's objects where a panel covers the text, and through the
 * pixels of a captured frame where looks matter. The feed and the panels keep their state within a
 * test, so a loop has to let old lines run out and close its panel before the next round.
 */
#include "ScreensTest.h"
#include "core/session/GameplayUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rgba.h"
#include "player/progress/PlayerInfoManager.h"
#include "ui/feed/InGameLogManager.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UIGame.h"
#include "ui/panels/UniversalYesNoPanel.h"
#include "ui/settings/QualityManager.h"

namespace game {
namespace {

using HudTest = ScreensTest;
namespace Ui = content::Ui;

// Escape goes to the topmost panel only. With the question open over the pause, the first press
// closes the question, and it takes a second one to resume the game.
TEST_F(HudTest, EachEscapeOpensOrClosesOnePanel) {
    driver->TapKey(Key::Escape);
    EXPECT_TRUE(GameplayUtils::OnPause());
    driver->Click("Main menu");
    EXPECT_TRUE(driver->Sees("Are you sure?"));
    driver->TapKey(Key::Escape);
    EXPECT_TRUE(driver->Sees("PAUSED"));
    EXPECT_TRUE(GameplayUtils::OnPause());  // the question did not pause the game, so it does not resume it
    driver->TapKey(Key::Escape);
    EXPECT_FALSE(GameplayUtils::OnPause());

    int refusals = 0;
    // This offer pauses the game itself, so closing it must also resume. Escape counts as a
    // refusal and has to run the refusal callback exactly once, although Yes cannot be clicked.
    UniversalYesNoPanel::Instance->DisplayOffer(
        "Help", "Want some?", {}, [&] { ++refusals; }, true);
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_FALSE(driver->CanClick("Yes"));
    driver->TapKey(Key::Escape);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(HudTest, ALevelEndsOnceAndLeavingItIsAnnounced) {
    int exits = 0;
    UIGame::Instance->OnExitInMenu.Add(UIGame::Instance.Get(), [&] { ++exits; });
    UIGame::Instance->Loose();
    // The level is already lost, so this must change nothing: the first result stands.
    UIGame::Instance->Win();
    EXPECT_TRUE(driver->Sees("LEVEL FAILED"));
    driver->Click("Main menu");
    // The change of scene needs a frame to take place before the active scene can be checked.
    driver->Frames(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(HudTest, TheFeedQueuesWhileHiddenAndShowsThreeLinesAtMost) {
    Ui::Find("Canvas/Game").SetOn(false);
    InGameLogManager& feed = InGameLogManager::Instance();
    feed.RegisterNewMessage(MessageType::Gems, "50");
    // No such message type exists. It must be logged once and dropped without taking a line or
    // holding up the messages behind it.
    feed.RegisterNewMessage(static_cast<MessageType>(99), "unknown");
    // The name holds a placeholder on purpose. It has to appear as written, so it must go in as
    // plain text and never be used as a format.
    feed.RegisterNewMessage(MessageType::QuestFailed, "{0} Run");
    feed.RegisterNewMessage(MessageType::Money, "7");
    feed.RegisterNewMessage(MessageType::Enegry, "8");
    // Longer than the lines take to come and go once they are shown. Nothing may age while the
    // feed is hidden.
    driver->Wait(10);
    Ui::Find("Canvas/Game").SetOn(true);
    driver->Wait(0.3f);
    EXPECT_TRUE(driver->Sees("+50 Gems"));
    // Lines come in one at a time, so 0.3 seconds after the feed returns only the first of the
    // four is up.
    EXPECT_FALSE(driver->Sees("failed!"));
    driver->Wait(1.5f);
    // By now the other three have come in, and with room for three lines the oldest has had to go.
    EXPECT_FALSE(driver->Sees("+50 Gems"));
    EXPECT_THAT(Gui::VisibleTexts(), testing::IsSupersetOf({"'{0} Run' failed!", "7$", "+8 enegry"}));
    driver->Wait(feed.MessageLifeTime);
    EXPECT_FALSE(driver->Sees("enegry"));
    EXPECT_EQ(Logged("cannot be shown"), 1);
}

// Each new line comes in at the bottom and pushes the others up: in no frame does one cover part of another.
TEST_F(HudTest, TheFeedsLinesNeverOverlapWhileTheyMove) {
    InGameLogManager& feed = InGameLogManager::Instance();
    // Four messages against three lines, so that the frames below also cover a line being pushed
    // out.
    for (const char* name : {"Radio Palma", "ZBird", "Sunset Pier", "Laundry"}) {
        feed.RegisterNewMessage(
            name == std::string_view("Radio Palma") ? MessageType::RadioName : MessageType::SitInCar, name);
    }
    int framesWithTwoLines = 0;
    for (int frame = 0; frame < 150; ++frame) {
        driver->Frames(1);
        std::vector<Rect> lines;
        for (const SceneObject* child : Ui::Find("Canvas/Game/Main/Feed").Children()) {
            if (child->IsOnInHierarchy() && child->Find<Text>())
                lines.push_back(child->Find<RectTransform>()->ScreenRect());
        }
        // The comparison adds 1 for a frame with two lines or more, and 0 otherwise.
        framesWithTwoLines += lines.size() >= 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Two spans overlap by the lower of their tops less the higher of their bottoms. Lines
            // at 0 to 44 and 40 to 84 overlap by 4, and a gap between them gives a negative
            // number, which passes.
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const float overlap =
                    std::min(lines[i].Max.y, lines[j].Max.y) - std::max(lines[i].Min.y, lines[j].Min.y);
                EXPECT_LE(overlap, 0.01f) << "frame " << frame << ", lines " << i << " and " << j;
            }
        }
    }
    // With fewer than two lines there is no pair to compare, so the test means something only if
    // many frames had two.
    EXPECT_GT(framesWithTwoLines, 60);
}

// A job's end and its rewards come one after another, on a quick machine and on a loaded one: whenever a line is drawn,
// it is drawn at its full size, so that no frame shows it shrunk.
TEST_F(HudTest, EveryLineOfTheFeedIsDrawnAtItsFullSizeInEveryFrameAtAnyRate) {
    App::SetScreenSize(960, 540);
    InGameLogManager& feed = InGameLogManager::Instance();
    // The slowest rate makes each step 0.125 seconds, so an animation gets only a few frames and
    // cannot hide a shrunk one between them.
    for (const double frame : {1 / 60.0, 1 / 24.0, 1 / 8.0}) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1 / frame));
        feed.RegisterNewMessage(MessageType::QuestFinished, "A clean bill of health");
        feed.RegisterNewMessage(MessageType::Money, "500 + 50");
        feed.RegisterNewMessage(MessageType::Experience, "200 + 40");
        int drawn = 0;
        // Three seconds at any rate: about 180 steps at 60 frames a second, but only 24 at 8.
        for (int step = 0; step * frame < 3; ++step) {
            driver->Frames(1, frame);
            for (const SceneObject* child : Ui::Find("Canvas/Game/Main/Feed").Children()) {
                const Ref<Text> text = child->Find<Text>();
                // A line that is almost clear cannot be seen, so its size does not matter yet.
                if (!child->IsOnInHierarchy() || !text || text->Color.a < 0.05f) continue;
                ++drawn;
                // The full height is 44 canvas units. At a canvas scale of 0.5 a line must
                // therefore be taller than 21.78 pixels.
                ASSERT_GT(text->Frame().ScreenRect().Size().y, 0.99f * 44 * Canvas::Scale())
                    << text->GetText() << " at " << step * frame << " s";
            }
        }
        // Counts each visible line in each frame. It keeps the loop from passing with an empty
        // feed, and is low enough for the 24 frames of the slowest rate.
        EXPECT_GT(drawn, 6);
        // Empties the feed, so that the next rate starts without lines left over from this one.
        driver->Wait(feed.MessageLifeTime);
    }
}

TEST_F(HudTest, TheFeedWaitsUnderAPanelAndANewStationsNameReplacesTheOld) {
    InGameLogManager& feed = InGameLogManager::Instance();
    // Covered lines are not read, but they are drawn.
    const auto drawn = [](std::string_view line) {
        // Looks through the feed's own objects, because the driver does not see text under a
        // panel. Only then does a missing line prove that the feed waited.
        return std::ranges::any_of(Ui::Find("Canvas/Game/Main/Feed").Children(), [&](const SceneObject* child) {
            const Ref<Text> text = child->Find<Text>();
            return child->IsOnInHierarchy() && text && text->GetText() == line;
        });
    };
    UniversalYesNoPanel::Instance->DisplayOffer("Sure?", {});
    feed.RegisterNewMessage(MessageType::QuestFinished, "Errand");
    driver->Wait(1);
    EXPECT_FALSE(drawn("'Errand' complete!")) << "under the panel";
    UniversalYesNoPanel::Instance->NoClick();
    driver->Wait(0.3f);
    EXPECT_TRUE(driver->Sees("'Errand' complete!"));

    feed.RegisterNewMessage(MessageType::RadioName, "Radio off");
    driver->Wait(0.6f);
    ASSERT_TRUE(driver->Sees("Radio off"));
    // Two station names follow each other while the first is still up. Only the last may remain,
    // and the line about the errand, being of another kind, must stay beside it.
    feed.RegisterNewMessage(MessageType::RadioName, "Neon Drive");
    feed.RegisterNewMessage(MessageType::RadioName, "Velvet Hour");
    driver->Wait(1.2f);
    EXPECT_FALSE(driver->Sees("Radio off") || driver->Sees("Neon Drive"));
    EXPECT_TRUE(driver->Sees("Velvet Hour") && driver->Sees("'Errand' complete!"));
}

// A quest that ends while its start is on the feed under a panel takes the start with it: after the panel it read
// "'...' starting." above "'...' complete!". Another quest's start stays.
TEST_F(HudTest, AQuestsStartLeavesTheFeedWhenTheQuestEnds) {
    InGameLogManager& feed = InGameLogManager::Instance();
    for (const MessageType end : {MessageType::QuestFinished, MessageType::QuestFailed}) {
        SCOPED_TRACE(static_cast<int>(end));
        feed.RegisterNewMessage(MessageType::QuestStart, "Errand");
        feed.RegisterNewMessage(MessageType::QuestStart, "Chore");
        // Time for both lines to come in, one after the other.
        driver->Wait(1.2f);
        ASSERT_TRUE(driver->Sees("'Errand' starting.") && driver->Sees("'Chore' starting."));
        UniversalYesNoPanel::Instance->DisplayOffer("Sure?", {});
        // The end is announced while the panel holds the feed back, so the start line is still
        // there and has to be taken out by the quest's name.
        feed.RegisterNewMessage(end, "Errand");
        driver->Wait(1);
        UniversalYesNoPanel::Instance->NoClick();
        driver->Wait(0.6f);
        EXPECT_TRUE(driver->Sees(end == MessageType::QuestFinished ? "'Errand' complete!" : "'Errand' failed!"));
        EXPECT_FALSE(driver->Sees("'Errand' starting."));
        EXPECT_TRUE(driver->Sees("'Chore' starting."));
        // Both quests are named the same in the second round. Old lines must be gone by then, or
        // its first check could pass on them.
        driver->Wait(feed.MessageLifeTime + 1);
    }
}

// What comes and goes on the game screen shows over no panel: it waits, and comes back when the panel closes.
TEST_F(HudTest, TheCountdownAndTheFeedWaitUnderEveryPanel) {
    const auto drawn = [](std::string_view line) {
        return std::ranges::any_of(SceneObject::FindAllInScene<Text>(),
                                   [&](const Ref<Text>& text) { return text->GetText() == line; });
    };
    // Each entry opens one panel. Escape closes either of them, which lets both go through the
    // same steps.
    const std::pair<const char*, std::function<void()>> panels[] = {
        {"pause", [] { UIGame::Instance->OpenPausePanel(); }},
        {"question", [] { UniversalYesNoPanel::Instance->DisplayOffer("Sure?", {}); }},
    };
    for (const auto& [name, open] : panels) {
        SCOPED_TRACE(name);
        UiManager::instance->RestandStartTimer(true);
        InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestFinished, "Errand");
        driver->Wait(0.5f);
        ASSERT_TRUE(drawn("Next mission in") && drawn("'Errand' complete!"));
        open();
        driver->Frames(2);
        EXPECT_FALSE(drawn("Next mission in"));
        EXPECT_FALSE(drawn("'Errand' complete!"));
        driver->TapKey(Key::Escape);
        // If the panel were still open, the countdown would rightly be missing and the next check
        // would blame the wrong thing.
        ASSERT_FALSE(GameplayUtils::OnPause());
        driver->Frames(2);
        EXPECT_TRUE(drawn("Next mission in"));
        // Lets the errand's line run out, so that the next panel's check sees a new one.
        driver->Wait(InGameLogManager::Instance().MessageLifeTime);
    }
}

TEST_F(HudTest, WidgetsShowStarsCountdownWarningAndTooltip) {
    CurrentRelationsView& wanted = *Ui::Find("Canvas/Game/Main/Wanted").Find<CurrentRelationsView>();
    // Each point below zero is half a star. Seven of them make 3.5 on the slider for halves and 3
    // on the one for whole stars.
    wanted.Show(-7);
    EXPECT_EQ(wanted.RelationSubSlider->Value(), 3.5f);
    EXPECT_EQ(wanted.RelationSlider->Value(), 3);

    UiManager::instance->RestandStartTimer(true);
    DangerIndicator::Instance()->Activate("You are drowning.");
    // A second warning must not replace the one that is showing, so the text looked for below is
    // the first.
    DangerIndicator::Instance()->Activate("Later");
    RectTransform& corner = *Ui::Find("Canvas/Game/Main/Buttons/Pause").Find<RectTransform>();
    UIDescriptor::Instance->ShowInfo(corner, "Pauses", 1);
    driver->Frames(1);
    EXPECT_THAT(Gui::VisibleTexts(), testing::IsSupersetOf({"29", "You are drowning.", "Pauses"}));
    // The tooltip hangs from the button by a corner: its upper right meets the button's lower
    // left.
    EXPECT_LT(Distance(UIDescriptor::Instance->Container->ScreenRect().Max, corner.ScreenRect().Min), 0.1f);

    // The tooltip was asked for one second and must go after 1.1 even though the game is paused,
    // while the countdown must stand still at 29.
    GameplayUtils::PauseGame();
    driver->Wait(1.1f);
    EXPECT_FALSE(driver->Sees("Pauses"));
    EXPECT_TRUE(driver->Sees("29"));
}

TEST_F(HudTest, TheHudsRowsReadOverWhateverIsBehindThem) {
    // The same rows over a black world and over a white one, as over a lit shop sign: little of either comes through.
    Camera& camera = *Camera::Main();
    camera.Backdrop = Backdrop::SolidColor;
    const auto shoot = [&](Color world) {
        camera.BackgroundColor = world;
        // Gives the new background time to reach the screen before the capture.
        driver->Frames(2);
        return Graphics::Capture();
    };
    const Texture dark = shoot(Color::Black), bright = shoot(Color::White);
    for (const char* row : {"Wanted", "Purse/Money", "Purse/Gems", "Level/Experience"}) {
        SCOPED_TRACE(row);
        SceneObject& element = Ui::Find(fmt::format("Canvas/Game/Main/{}", row));
        ASSERT_TRUE(element.IsOnInHierarchy());
        // Clear of a pill's rounded ends, where the world rightly shows.
        Rect inside = element.Find<RectTransform>()->ScreenRect().Grown(-2);
        // The rounded ends of a pill reach in by half its height, so that much is cut from the
        // left and the right.
        inside.Min.x += inside.Size().y / 2;
        inside.Max.x -= inside.Size().y / 2;
        // The largest difference between the two captures is how much of the world comes through:
        // 0 for a solid row and 1 for a clear one. Green alone will do, because black and white
        // differ equally in every channel.
        float mostThrough = 0;
        for (int x = int(inside.Min.x); x < int(inside.Max.x); ++x) {
            for (int y = int(inside.Min.y); y < int(inside.Max.y); ++y)
                mostThrough = std::max(mostThrough, Unpack(bright.At(x, y)).g - Unpack(dark.At(x, y)).g);
        }
        EXPECT_LT(mostThrough, 0.2f);
    }
}

// A button that cannot be pressed keeps no colour of its own, whatever its tone: the "Yes" of a purchase that he cannot
// afford was a dull orange, and an upgrade's "+" at no points a dull green, and both looked pressable.
TEST_F(HudTest, WhatCannotBePressedIsDrawnGrey) {
    // Colour is measured as the gap between a pixel's strongest and weakest channel. Any grey
    // gives 0, however bright, while (0.9, 0.5, 0.1) gives 0.8. The strongest pixel of the face
    // decides.
    const auto mostColour = [this](const Button& button) {
        driver->Frames(2);
        const Texture shot = Graphics::Capture();
        // Drawn in by 6 pixels, so that what lies around the button's edge is not counted.
        const Rect face = button.Object().Find<RectTransform>()->ScreenRect().Grown(-6);
        float most = 0;
        for (int x = int(face.Min.x); x < int(face.Max.x); ++x) {
            for (int y = int(face.Min.y); y < int(face.Max.y); ++y) {
                const Color pixel = Unpack(shot.At(x, y));
                most = std::max(most, std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}));
            }
        }
        return most;
    };
    constexpr float MostGreyed = 0.15f;  // what comes through it of the blue behind
    UniversalYesNoPanel& question = *UniversalYesNoPanel::Instance;
    question.DisplayOffer("Buy slot?", "For 25 gems?", {}, {}, true);
    EXPECT_LT(mostColour(*question.YesButton), MostGreyed) << "Yes, with too few gems";
    question.NoClick();

    SceneObject& main = Ui::Find("Canvas/Game/Main");
    for (const Ui::Tone tone : {Ui::Tone::Primary, Ui::Tone::Good, Ui::Tone::Danger}) {
        SCOPED_TRACE(static_cast<int>(tone));
        Button& button = Ui::IconButton(main, "Raise", "plus", Ui::Sized(300, 200), tone);
        // Shows first that the measure does find this tone's colour. Otherwise a low value for the
        // greyed button would prove nothing.
        ASSERT_GT(mostColour(button), 0.3f) << "in its colour while it can be pressed";
        button.Interactable = false;
        EXPECT_LT(mostColour(button), MostGreyed);
        // The next tone's button is made with the same name and size under the same parent, so
        // this one has to go first.
        button.Object().Destroy();
    }
}

TEST_F(HudTest, HalfAStarIsLitLikeAWholeOneAtEverySize) {
    // One crime is half a star: the row lights half as many pixels in a whole star's colour as two crimes do.
    CurrentRelationsView& wanted = *Ui::Find("Canvas/Game/Main/Wanted").Find<CurrentRelationsView>();
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        // Filled by show, together with row. The sampling below reads both, so show must run
        // before any pixel is looked at.
        Texture shot(1, 1);
        Rect row;
        const auto show = [&](float relation) {
            wanted.Show(relation);
            driver->Frames(2);
            shot = Graphics::Capture();
            row = Ui::Find("Canvas/Game/Main/Wanted").Find<RectTransform>()->ScreenRect();
        };
        show(-2);
        // Half the row's height in from the left is the middle of the first star, which two crimes
        // light whole. Its colour is the one to count by.
        const Color star = Unpack(shot.At(int(row.Min.x + row.Size().y / 2), int(row.Center().y)));
        const auto lit = [&](float relation) {
            show(relation);
            int count = 0;
            for (int x = int(row.Min.x); x < int(row.Max.x); ++x) {
                for (int y = int(row.Min.y); y < int(row.Max.y); ++y) {
                    const Color seen = Unpack(shot.At(x, y));
                    // The three channels' differences are added up. A pixel off by 0.1, 0.05 and
                    // 0.02 still counts as lit with 0.17.
                    const float off = std::abs(seen.r - star.r) + std::abs(seen.g - star.g) + std::abs(seen.b - star.b);
                    if (off < 0.2f) ++count;
                }
            }
            return count;
        };
        const int whole = lit(-2);
        ASSERT_GT(whole, 0);
        // With no crimes nothing may match, which shows that neither unlit stars nor the
        // background are counted as lit.
        EXPECT_EQ(lit(0), 0);
        EXPECT_NEAR(float(lit(-1)) / float(whole), 0.5f, 0.15f);
        // Seven crimes are three and a half stars, so 3.5 times the pixels of one. The margin
        // leaves room for the blended edges of the stars.
        EXPECT_NEAR(float(lit(-7)) / float(whole), 3.5f, 0.3f);
    }
}

TEST_F(HudTest, TheCountersFollowThePlayersValuesEvenWhileHidden) {
    driver->TapKey(Key::Escape);
    PlayerInfoManager::SetMoney(1234);
    PlayerInfoManager::SetGems(56);
    // Enough for one level and 300 more, so the counter has to show 300 towards the level after
    // it.
    LevelManager::Instance->AddExperience(LevelManager::Instance->ExpForNextLevel + 300);
    driver->Click("Resume");
    // Read only after the experience was added, because the new level has its own amount to reach.
    const int needed = LevelManager::Instance->ExpForNextLevel;
    EXPECT_THAT(Gui::VisibleTexts(), testing::IsSupersetOf<std::string>({"1234", "56", fmt::format("300/{}", needed)}));
    EXPECT_EQ(Ui::Find("Canvas/Game/Main/Level/Experience").Find<Slider>()->Max(), needed);
}

TEST_F(HudTest, SettingsTakeEffectBehindTheWaitingPanelAndAreStored) {
    // A level beyond the range is held at the highest, 6. With false as the second argument the
    // values change at once, but the camera keeps its old distance, as the last of these checks
    // shows.
    QualityManager::ChangeQuality(42, false);
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_EQ(QualityManager::FarClipPlane(), 400);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_NE(Camera::Main()->FarClip, 400);

    driver->TapKey(Key::Escape);
    driver->Click("Settings");
    driver->Click("Medium");
    // While the chosen quality is being applied the waiting panel covers the buttons, so no second
    // choice can come in between.
    EXPECT_FALSE(driver->CanClick("Low"));
    driver->Frames(10);
    EXPECT_EQ(Graphics::CurrentQuality(), Quality::Medium);
    EXPECT_EQ(Camera::Main()->FarClip, 200);

    const Vec2 middle = MiddleOf(Ui::Find("Canvas/Settings/Card/Body/Rows/View distance/ViewDistance"));
    // A press on the middle of the slider's track is enough to set it, without a drag.
    driver->Finger(0, TouchPhase::Began, middle);
    driver->Finger(0, TouchPhase::Ended, middle);
    EXPECT_EQ(Camera::Main()->FarClip, 300);
    // More than is allowed. After the restart it must read 5, the most there can be.
    QualityManager::SetCountPedestrians(9);

    Slider& music = *Ui::Find("Canvas/Settings/Card/Body/Rows/Music/MusicVolume").Find<Slider>();
    // The button by the slider switches the music off, and the second click turns it on again at
    // 0.5.
    driver->Click("Music");
    EXPECT_EQ(music.Value(), 0);
    driver->Click("Music");
    EXPECT_EQ(music.Value(), 0.5f);
    music.SetValue(0);
    // Set to silence and then raised again, so that the stored value has to be the last one and
    // not the zero before it.
    music.SetValue(0.1f);

    // From here on the values can only come from what was stored, so these checks cover saving as
    // well as loading.
    Restart();
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Mid);
    EXPECT_EQ(QualityManager::FarClipPlane(), 300);
    EXPECT_EQ(QualityManager::CountPedestrians(), 5);
    EXPECT_EQ(SoundManager::Instance().GetMusicValue(), 0.1f);
}

}  // namespace
}  // namespace game
