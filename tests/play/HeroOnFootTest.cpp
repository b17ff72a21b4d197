#include "content/city/plan/Planner.h"
#include "content/screens/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/gui/RectTransform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "player/aiming/TargetManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/stats/CharacterStatDisplay.h"
#include "quests/dialogs/DialogManager.h"
#include "support/HeroTest.h"
#include "ui/controls/MouseCapture.h"

namespace game {
namespace {

using content::CityPlan;
using content::Landmark;

class HeroOnFootTest : public testing::HeroTest {
protected:
    /// In m/s, once he has got going.
    float MeasureSpeed() {
        driver->Wait(1);
        const Vec3 from = Position();
        driver->Wait(1);
        return Length(Flat(Position() - from));
    }
    static bool Shows(AnimatorId state) { return Motor().MainAnimator->CurrentState().IsName(state); }
    /// Returns the greatest height reached.
    float Jump() {
        const float from = Position().y;
        float top = from;
        driver->TapKey(Key::Space);
        EXPECT_TRUE(driver->WaitUntil([] { return Shows("Airborne"); }, 0.2f));
        const auto hasLanded = [&] {
            top = std::max(top, Position().y);
            return Motor().AnimOnGround;
        };
        EXPECT_TRUE(driver->WaitUntil(hasLanded, 2));
        return top - from;
    }
};

TEST_F(HeroOnFootTest, EachGaitHasItsSpeedAndNoFlatJumpHurts) {
    struct Gait {
        Key Modifier;
        float Speed;
        const char* State;
    };
    GoToArena();
    driver->KeyDown(Key::W);
    const Gait gaits[] = {{Key::LeftAlt, 1.55f, "Grounded"},
                          {Key::W, 5.2f, "Grounded"},
                          {Key::LeftShift, 8.2f, "Grounded"},
                          {Key::LeftCtrl, 1.7f, "Crouch"}};
    for (const auto& [modifier, speed, state] : gaits) {
        driver->KeyDown(modifier);
        EXPECT_NEAR(MeasureSpeed(), speed, 0.4f);
        EXPECT_TRUE(Shows(state));
        if (modifier != Key::LeftCtrl) {
            EXPECT_GT(Jump(), 1.5f);
        }
        if (modifier != Key::W) driver->KeyUp(modifier);
    }
    EXPECT_EQ(Hero().LastDamage, 0);
    EXPECT_FALSE(Hero().CurrentRagdoll());
}

TEST_F(HeroOnFootTest, HeTurnsRoundAndStopsPromptly) {
    GoToArena();
    driver->KeyDown(Key::W);
    driver->Wait(1);
    driver->KeyUp(Key::W);
    driver->KeyDown(Key::S);
    driver->Wait(0.6f);
    EXPECT_LT(Hero().Object().Forward().z, -0.97f);

    driver->Wait(1);
    driver->KeyUp(Key::S);
    const Vec3 released = Position();
    driver->Wait(2);
    EXPECT_LT(Distance(Position(), released), 0.8f);
}

TEST_F(HeroOnFootTest, FingersAndMouseSteerHim) {
    GoToArena();
    driver->MoveMouse({250, 0});
    driver->Wait(0.5f);
    driver->Finger(1, TouchPhase::Began, {170, 560});
    driver->Finger(1, TouchPhase::Held, {170, 400});
    EXPECT_NEAR(MeasureSpeed(), 5.2f, 0.4f);
    EXPECT_GT(Position().x - Arena.x, 2);

    driver->Click("Jump");
    EXPECT_TRUE(driver->WaitUntil([] { return Position().y > Arena.y + 1; }, 0.5f));
}

// Let go of while words or the pause hold the screen, a key or the stick is let go of when they end: he stays put.
TEST_F(HeroOnFootTest, WhatIsLetGoOfWhileTheGameIsHeldStaysLetGoOfAfterwards) {
    struct Holder {
        const char* Kind;
        std::function<void()> Open, Close;
    };
    const Holder holders[] = {
        {"words",
         [] {
             Dialog words;
             words.DialogName = "Walk";
             words.Replics = {{"Odile", "Walk to the corner and back."}, {"Wren", "Now?"}};
             DialogManager::Instance().StartDialog(words);
         },
         [&] {
             for (int taps = 0; taps < 10 && DialogManager::Instance().IsPlaying(); ++taps) {
                 driver->TapKey(Key::Space);
                 driver->Frames(2);
             }
         }},
        {"the pause", [&] { driver->TapKey(Key::Escape); }, [&] { driver->TapKey(Key::Escape); }},
    };
    struct Press {
        const char* Kind;
        std::function<void(bool)> Set;
    };
    const Press presses[] = {
        {"W", [&](bool down) { down ? driver->KeyDown(Key::W) : driver->KeyUp(Key::W); }},
        {"W and Shift",
         [&](bool down) {
             for (const Key key : {Key::W, Key::LeftShift}) down ? driver->KeyDown(key) : driver->KeyUp(key);
         }},
        {"the stick",
         [&](bool down) {
             if (!down) return driver->Finger(1, TouchPhase::Ended, {170, 400});
             driver->Finger(1, TouchPhase::Began, {170, 560});
             driver->Finger(1, TouchPhase::Held, {170, 400});
         }},
    };
    GoToArena();
    for (const Holder& holder : holders) {
        for (const Press& press : presses) {
            SCOPED_TRACE(fmt::format("{}, {}", holder.Kind, press.Kind));
            driver->Go(Arena, 0);
            driver->Wait(1.1f);
            press.Set(true);
            driver->Wait(1);
            holder.Open();
            driver->Wait(0.3f);
            ASSERT_EQ(Time::Scale(), 0);
            press.Set(false);
            driver->Wait(0.3f);
            holder.Close();
            ASSERT_GT(Time::Scale(), 0);
            driver->Wait(0.8f);  // he comes to a stop
            const Vec3 stopped = Position();
            driver->Wait(2);
            EXPECT_LT(Distance(Position(), stopped), 0.3f);
        }
    }
}

// A press of the mouse that began on the free cursor was the screen's, and stays so when play takes the mouse before
// it is let go of: a click that ends the words and the next one close behind it, a HUD button pressed while something
// waits for a click, a drag on the map that its key closes. So is the second press of a double-click whose first was
// the screen's, though play has the mouse by then, and the second of two quick taps of Space whose first ended the
// words. Once play has them, a new click punches and a new Space jumps.
TEST_F(HeroOnFootTest, APressTheScreenHadIsNoPunchWhenPlayTakesTheMouseBeforeItIsLetGo) {
    const auto pointAt = [&](const SceneObject& element) {
        const Vec2 screen = App::ScreenSize();
        const Vec2 middle = element.Find<RectTransform>()->ScreenRect().Center();
        const Vec2 from = Mouse::Position().x < 0 ? screen / 2.f : Mouse::Position();
        driver->MoveMouse({middle.x - from.x, from.y - middle.y});
    };
    // For about as long as a person's click or tap, and a little after: a punch with the mouse, a jump with Space.
    const auto playTakesWhileHeld = [&](Key key) {
        const float ground = Position().y;
        bool taken = false;
        for (int frame = 0; frame < 30; ++frame) {
            if (frame == 8) {
                driver->KeyUp(key);
            } else {
                driver->Frames(1);
            }
            taken |= key == Key::MouseLeft ? Hero().isShooting : Position().y - ground > 0.3f;
        }
        return taken;
    };
    // Words of one line, ended by a click on their ">" or by its key.
    const auto endTheWords = [&](const char* speaker, Key key) {
        Dialog words;
        words.DialogName = speaker;
        words.Replics = {{speaker, "Off you go."}};
        DialogManager::Instance().StartDialog(words);
        driver->Wait(0.5f);
        if (key == Key::MouseLeft) pointAt(*content::Ui::Find("Canvas/Dialog").FindDescendant("Continue"));
        driver->TapKey(key);
        ASSERT_FALSE(DialogManager::Instance().IsPlaying());
    };
    struct Way {
        const char* Kind;
        Key Button;
        std::function<void()> Press;  ///< leaves the button down, and play under way
    };
    const Way ways[] = {
        {"a click that ends the words, and one close behind it", Key::MouseLeft,
         [&] {
             endTheWords("Odile", Key::MouseLeft);
             driver->KeyDown(Key::MouseLeft);
         }},
        {"the second press of a double-click on the words' last \">\"", Key::MouseLeft,
         [&] {
             endTheWords("Bex", Key::MouseLeft);
             driver->Wait(0.15f);  // between the two clicks of a double-click
             ASSERT_TRUE(Mouse::IsLocked());
             driver->KeyDown(Key::MouseLeft);
         }},
        {"a HUD button pressed while something waits for a click", Key::MouseLeft,
         [&] {
             SceneObject& waiting = SceneObject::Create("WaitsForAClick");
             waiting.Add<NeedsPointer>();
             driver->Frames(2);
             ASSERT_FALSE(Mouse::IsLocked());
             pointAt(content::Ui::Find("Canvas/Game/Main/Buttons/Missions"));
             driver->KeyDown(Key::MouseLeft);
             waiting.Destroy();
         }},
        {"a drag on the map that its key closes", Key::MouseLeft,
         [&] {
             driver->TapKey(Key::M);
             driver->Wait(0.5f);
             ASSERT_EQ(Time::Scale(), 0);
             pointAt(content::Ui::Find("Canvas"));
             driver->KeyDown(Key::MouseLeft);
             driver->MoveMouse({60, 20});
             driver->TapKey(Key::M);
         }},
        {"Space tapped quickly through the words' two lines, and once more", Key::Space,
         [&] {
             DialogManager::Instance().StartDialog(
                 Dialog{"Wren", false, {{"Wren", "Off you go."}, {"Wren", "Go on."}}});
             driver->Wait(0.5f);
             for (int tap = 0; tap < 2; ++tap) {  // the second, close behind the first, is the words' too
                 driver->TapKey(Key::Space);
                 driver->Wait(0.15f);
             }
             ASSERT_FALSE(DialogManager::Instance().IsPlaying());
             driver->KeyDown(Key::Space);
         }},
    };
    GoToArena();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Kind);
        way.Press();
        EXPECT_FALSE(playTakesWhileHeld(way.Button));
        EXPECT_TRUE(Mouse::IsLocked());
        driver->Wait(0.5f);  // no longer a double-click
        driver->KeyDown(way.Button);
        EXPECT_TRUE(playTakesWhileHeld(way.Button)) << "a press in play";
        driver->Wait(1);
    }
    // Only the second press of the double-click is the screen's: a third close behind it, as one who goes on clicking
    // to fight or tapping to jump makes, is a press in play.
    for (const Key key : {Key::MouseLeft, Key::Space}) {
        SCOPED_TRACE(Keys::Name(key));
        endTheWords("Tamsin", key);
        driver->Wait(0.15f);
        driver->KeyDown(key);
        EXPECT_FALSE(playTakesWhileHeld(key));
        driver->KeyDown(key);
        EXPECT_TRUE(playTakesWhileHeld(key)) << "a third quick press";
        driver->Wait(1);
    }
}

TEST_F(HeroOnFootTest, FingersAloneGiveEveryGait) {
    const auto placeOf = [](std::string_view button) {
        const Vec3 place =
            content::Ui::Find("Canvas/Game/Controls/Character/OnGroundControls").FindChild(button)->Position();
        return Vec2(place.x, App::ScreenSize().y - place.y);
    };
    GoToArena();
    driver->Finger(1, TouchPhase::Began, {170, 560});
    driver->Finger(1, TouchPhase::Held, {170, 400});
    for (const auto& [button, speed, state] :
         {std::tuple{"Walk", 1.55f, "Grounded"}, {"Sprint", 8.2f, "Grounded"}, {"Crouch", 1.7f, "Crouch"}}) {
        driver->Finger(2, TouchPhase::Began, placeOf(button));
        EXPECT_NEAR(MeasureSpeed(), speed, 0.4f) << button;
        EXPECT_TRUE(Shows(state)) << button;
        driver->Finger(2, TouchPhase::Ended, placeOf(button));
        EXPECT_NEAR(MeasureSpeed(), 5.2f, 0.4f) << "after " << button;
    }

    driver->Go({-450, CityPlan::SeaLevel, -450}, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
    EXPECT_NEAR(MeasureSpeed(), 2.4f, 0.3f);
    EXPECT_TRUE(Shows("Swim"));
    driver->Finger(1, TouchPhase::Ended, {170, 400});
    EXPECT_LT(MeasureSpeed(), 0.3f);
}

TEST_F(HeroOnFootTest, AJumpCostsStaminaOnceAndRestBringsItBack) {
    GoToArena();
    Hero().Initialization();
    Jump();
    EXPECT_FLOAT_EQ(Hero().stats.stamina.Current, 100 - Hero().StaminaPerJump);
    driver->Wait(5);
    EXPECT_EQ(Hero().stats.stamina.Current, 100);
}

TEST_F(HeroOnFootTest, OutOfBreathHisStaminaBarPulsesUntilHeRecovers) {
    GoToArena();
    Hero().StaminaAduioSource = nullptr;  // the warning on the bar does not wait for his breath
    Hero().stats.stamina.Set(5);
    const Image& flash = *Hero().stats.stamina.StatDisplay.As<StatBar>()->blinkingImage;
    int dark = 0;
    for (int frame = 0; frame < 100; ++frame) {
        driver->Frames(1);
        if (flash.Color.a == 0) ++dark;
    }
    EXPECT_LE(dark, 10);

    Hero().stats.stamina.Setup();
    driver->Wait(1);
    EXPECT_EQ(flash.Color.a, 0);
}

TEST_F(HeroOnFootTest, ALongFallHurtsByItsSpeed) {
    GoToArena();
    constexpr float Height = 12;
    std::vector<float> hits;
    Hero().DamageEvent.Add(&Hero(), [&](float damage, Ref<HitEntity>) { hits.push_back(damage); });
    driver->Go(Arena + Axis::Up * Height);
    ASSERT_TRUE(driver->WaitUntil([&] { return !hits.empty(); }, 3));
    driver->Frames(3);

    // The speed is sampled up to a tenth of a second before the landing.
    const float gravity = Body::Gravity * Motor().gravityMultiplier;
    const float speed = std::sqrt(2 * gravity * Height);
    EXPECT_THAT(hits, testing::Contains(testing::AllOf(testing::Gt(Square(speed - 0.14f * gravity - 10)),
                                                       testing::Lt(Square(speed - 9.8f)))));
    EXPECT_EQ(Hero().LastDamageType, DamageType::Collision);
}

TEST_F(HeroOnFootTest, HeSwimsOutAndWalksBackUpTheShore) {
    const CityPlan& plan = CityPlan::Get();
    const Vec3 beach = At(Landmark::Beach).Position;
    const auto shore = std::ranges::min(plan.Shore, {}, [&](const auto& line) {
        return Distance(line.Start, {beach.x, beach.z});
    });
    const Vec2 start = shore.At(shore.Grass);
    driver->Go({start.x, 0.5f, start.y}, Heading({shore.Outward.x, 0, shore.Outward.y}));
    driver->KeyDown(Key::W);
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 30));
    EXPECT_NEAR(MeasureSpeed(), 2.4f, 0.3f);
    EXPECT_FALSE(driver->WaitUntil([] { return !Shows("Swim"); }, 5));
    EXPECT_NEAR(Position().y, CityPlan::SeaLevel + Hero().SwimOffset, 0.05f);

    driver->KeyUp(Key::W);
    driver->KeyDown(Key::S);
    EXPECT_TRUE(driver->WaitUntil([] { return Position().y > -0.5f; }, 40));
    EXPECT_FALSE(Hero().IsInWater);
    EXPECT_EQ(Hero().LastDamage, 0);
}

/// Wherever he swims up to the island, straight at it, he is soon out of the water on land: up a beach, or up the
/// face of a quay or a pile of the pier. Neither could be taken hold of, and from the harbour he swam along the quay
/// and drowned.
TEST_F(HeroOnFootTest, FromTheSeaAllRoundTheIslandHeSwimsAshoreAndGetsOut) {
    constexpr float Out = 25;      // m of sea to swim
    constexpr float Seconds = 25;  // to swim it and get out
    const CityPlan& plan = CityPlan::Get();
    struct Start {
        std::string What;
        Vec2 Point, Towards;
    };
    std::vector<Start> starts;
    const auto isAshore = [&](Vec2 point) { return plan.Quay.Contains(point) || plan.Pier.Contains(point); };
    for (size_t i = 0; i < plan.Shore.size(); i += std::max<size_t>(1, plan.Shore.size() / 24)) {
        const auto& line = plan.Shore[i];
        const Vec2 point = line.At(line.Grass + line.Sand + Out);
        if (!isAshore(point)) starts.push_back({fmt::format("shore {}", i), point, -line.Outward});
    }
    const auto& quay = plan.Quay;
    for (float z : {quay.Min.y + 20, quay.Centre().y, quay.Max.y - 20})
        starts.push_back({fmt::format("the quay's east face at z {}", z), {quay.Max.x + Out, z}, {-1, 0}});
    for (float x : {quay.Min.x + 40, quay.Max.x - 15}) {
        starts.push_back({fmt::format("the quay's north face at x {}", x), {x, quay.Max.y + Out}, {0, -1}});
        starts.push_back({fmt::format("the quay's south face at x {}", x), {x, quay.Min.y - Out}, {0, 1}});
    }
    // Out at the pier's end, at the middle pile of each of its faces.
    const auto& head = plan.PierHead;
    starts.push_back({"the pier's end", {head.Centre().x, head.Min.y - Out}, {0, 1}});
    starts.push_back({"the pier's east side", {head.Max.x + Out, head.Centre().y}, {-1, 0}});
    starts.push_back({"the pier's west side", {head.Min.x - Out, head.Centre().y}, {1, 0}});
    for (const Start& start : starts) {
        SCOPED_TRACE(start.What);
        driver->Go({start.Point.x, CityPlan::SeaLevel, start.Point.y}, Heading({start.Towards.x, 0, start.Towards.y}));
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
        Hero().stats.stamina.SetAmount(Hero().stats.stamina.Max);
        driver->KeyDown(Key::W);
        const auto isOut = [] {
            return !Hero().IsInWater && Motor().AnimOnGround && Position().y > CityPlan::SeaLevel;
        };
        EXPECT_TRUE(driver->WaitUntil(isOut, Seconds))
            << "stopped at " << Position().x << ", " << Position().y << ", " << Position().z;
        driver->KeyUp(Key::W);
    }
}

/// Under the pier's deck, a pile's faces lead only up into the deck, and swimming at them he swims on. He took hold
/// of a pile from the water and climbed up into the deck's underside, where he hung, with only his head in view, for
/// as long as W was held.
TEST_F(HeroOnFootTest, UnderThePierHeTakesNoHoldOfAPileThatRunsUpIntoTheDeck) {
    constexpr float Inside = 0.6f;  // m from the deck's edge to a pile's middle
    constexpr float Seconds = 8;
    const CityPlan& plan = CityPlan::Get();
    const content::Plot &walk = plan.Pier, &head = plan.PierHead;
    struct Swim {
        std::string What;
        Vec2 From, Pile;
    };
    std::vector<Swim> swims;
    // From the shore's side, at the walk's two last piles on each side, in deep water by its head.
    const std::vector<float> along = content::Spread(walk.Size().y, 0.5f, 10);
    for (float z : {walk.Min.y + along[0], walk.Min.y + along[1]}) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 pile{walk.Centre().x + side * (walk.Size().x / 2 - Inside), z};
            swims.push_back({fmt::format("the walk's pile at {}, {}", pile.x, pile.y), {walk.Centre().x, z + 5}, pile});
        }
    }
    // From the sea's side, at the middle piles of the head's sides, slantwise.
    const Vec2 middle = head.Centre();
    swims.push_back({"the head's east pile", middle + Vec2(10, 4), {head.Max.x - Inside, middle.y}});
    swims.push_back({"the head's west pile", middle + Vec2(-10, -4), {head.Min.x + Inside, middle.y}});
    swims.push_back({"the head's south pile", middle + Vec2(5, 4), {middle.x, head.Min.y + Inside}});

    for (const Swim& swim : swims) {
        SCOPED_TRACE(swim.What);
        const Vec2 way = swim.Pile - swim.From;
        driver->Go({swim.From.x, CityPlan::SeaLevel, swim.From.y}, Heading({way.x, 0, way.y}));
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
        Hero().stats.stamina.SetAmount(Hero().stats.stamina.Max);
        const float afloat = Position().y;
        float highest = afloat, held = 0, nearest = Length(swim.Pile - Vec2(Position().x, Position().z));
        driver->KeyDown(Key::W);
        driver->WaitUntil(
            [&] {
                const Vec2 at{Position().x, Position().z};
                if (Motor().IsWallClimbing() && (walk.Contains(at) || head.Contains(at))) held += Time::Delta();
                highest = std::max(highest, Position().y);
                nearest = std::min(nearest, Length(swim.Pile - at));
                return false;
            },
            Seconds);
        driver->KeyUp(Key::W);
        // He swam up against the pile, which stopped him: had he missed it, he would have taken no hold for that.
        EXPECT_THAT(nearest, testing::AllOf(testing::Gt(0.3f), testing::Lt(1.0f))) << "m from the pile's middle";
        EXPECT_EQ(held, 0) << "s holding on under the deck";
        EXPECT_LT(highest - afloat, 0.3f) << "m above the water";
    }
}

/// A hold that he took from the water on a pile's outer face is let go where, climbing sideways round its corner, he
/// comes under the deck: holding on, he climbed on up into the deck.
TEST_F(HeroOnFootTest, ClimbingSidewaysRoundAPileFromTheWaterHeLetsGoUnderTheDeck) {
    const content::Plot& walk = CityPlan::Get().Pier;
    const float pile = walk.Min.y + content::Spread(walk.Size().y, 0.5f, 10)[1];
    driver->Go({walk.Min.x - 3, CityPlan::SeaLevel, pile}, Heading({1, 0, 0}));
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
    driver->KeyDown(Key::W);
    ASSERT_TRUE(driver->WaitUntil([] { return Motor().IsWallClimbing(); }, 3));
    driver->KeyDown(Key::A);
    float held = 0;
    driver->WaitUntil(
        [&] {
            if (Motor().IsWallClimbing() && walk.Contains({Position().x, Position().z})) held += Time::Delta();
            return false;
        },
        8);
    EXPECT_LT(held, 0.5f) << "s holding on under the deck";
}

TEST_F(HeroOnFootTest, AResetLetsGoOfFlightsClaimsAndNoOthers) {
    while (Hero().RDExpInvul()) Hero().SetRDExpInvul(false);
    Hero().SetRDCollInvul(true);
    Motor().ClaimFlightInvulnerability(true, true);
    Motor().Reset();
    Motor().Reset();
    EXPECT_TRUE(Hero().RDCollInvul());
    EXPECT_FALSE(Hero().RDExpInvul());
}

TEST_F(HeroOnFootTest, AResetDropsHisAimButNotTheWeaponInHisHand) {
    Motor().input.AttackState = {
        .RangedAttackState = RangedAttackState::Idle, .RangedWeaponType = RangedWeaponType::Revolver, .Aim = true};
    Motor().input.jump = true;
    Motor().Reset();
    const Animator& animator = *Motor().MainAnimator;
    EXPECT_EQ(animator.GetInteger("RangedWeaponType"), static_cast<int>(RangedWeaponType::Revolver));
    EXPECT_FALSE(animator.GetBool("Strafe"));
    EXPECT_FALSE(Motor().input.jump);
}

TEST_F(HeroOnFootTest, HeSteersInTheAirAsFastOnARopeAsInAFall) {
    using Stage = AnimationController::RopeShootState;
    GoToArena();
    Motor().useRope = false;  // so that only the motor reads the rope's stage
    driver->Frames(2);
    std::vector<float> sideways;
    for (const Stage stage : {Stage::Default, Stage::Flying}) {
        driver->Go(Arena + Axis::Up * 5.f, 0);  // too low and too short a fall to glide
        driver->Frames(2);
        Motor().ropeState = stage;
        Hold(
            Key::D, [] { return false; }, 0.4f);
        sideways.push_back(Hero().rigidbody->Velocity().x);
        Motor().ropeState = Stage::Default;
        ASSERT_TRUE(driver->WaitUntil([] { return Motor().AnimOnGround; }, 2));
    }
    EXPECT_GT(sideways[0], 2);
    EXPECT_NEAR(sideways[1], sideways[0], 0.3f);
}

TEST_F(HeroOnFootTest, ForTheDeveloperAJumpShowsWhereItLookedForACeiling) {
    const auto raysUp = [] {
        return SceneObject::FindWhere([](const SceneObject& object) {
                   const Ref<LineRenderer> line = object.Find<LineRenderer>();
                   return object.Name == "DebugRay" && line && line->Points.size() == 2 &&
                          line->Points[1].y - line->Points[0].y > 0.6f;
               })
            .size();
    };
    const auto jump = [this] {
        GoToArena();
        driver->TapKey(Key::Space);
        driver->Wait(0.2f);
    };
    jump();
    EXPECT_EQ(raysUp(), 0u);

    EngineOptions options = DefaultOptions();
    options.Developer = true;
    Restart(options);
    driver->Start();
    jump();
    EXPECT_GE(raysUp(), 1u);
    driver->Wait(10);
    EXPECT_EQ(raysUp(), 0u);
}

TEST_F(HeroOnFootTest, AnOffsetMovesHimAtTheEndOfTheFrameAndIsNotAskedOfHimWhileHeIsAway) {
    GoToArena();
    const Vec3 start = Position();
    Hero().ApplyOffset({0, 0, 1});
    driver->Frames(1);
    EXPECT_NEAR(Position().z, start.z + 1, 0.05f);

    Hero().Object().SetOn(false);
    Hero().ApplyOffset({0, 0, 1});
    Hero().Object().SetOn(true);
    driver->Frames(2);
    EXPECT_NEAR(Position().z, start.z + 1, 0.05f);
    EXPECT_EQ(Logged("cannot start"), 0);
}

class Carrier : public HitEntity {
    bool CarriesPassengers() const override { return true; }
};

TEST_F(HeroOnFootTest, ShotsTellFriendFromFoeAndReachPassengers) {
    GoToArena();
    TargetManager& targets = *TargetManager::Instance;
    EXPECT_TRUE(testing::Near(targets.RopeAimPosition(), {640, 360, 0}, 1));
    const auto shoot = [&] { return targets.ShootAt(Hero(), Axis::Forward, 50); };
    EXPECT_EQ(shoot().TargetType, TargetType::None);

    SceneObject& person = SceneObject::Create("Person", Arena + Vec3(0, 0, 10)).SetLayer(Layer::Character);
    person.Add<BoxCollider>(Vec3(3, 6, 1));
    HitEntity& entity = person.Add<HitEntity>();
    entity.Faction = Faction::Player;
    EXPECT_EQ(shoot().TargetType, TargetType::Default);
    entity.Faction = Faction::Gang;
    EXPECT_EQ(shoot().TargetType, TargetType::Enemy);
    driver->Wait(0.5f);
    EXPECT_EQ(targets.AutoAimTarget, &person);

    SceneObject& car = SceneObject::Create("Car", Arena + Vec3(0, 0, 8)).SetLayer(Layer::BigDynamic);
    car.Add<BoxCollider>(Vec3(3, 6, 1));
    car.Add<Carrier>();
    EXPECT_EQ(shoot().TargetObject, &car);
    EXPECT_EQ(shoot().HitEntity, &entity);
}

testing::AssertionResult IsOutsideAndAboveGround() {
    const Vec3 body = PlayerInteractionsManager::Instance()->GetPlayerPosition() + Axis::Up * 0.4f;
    const bool isAboveGround = Physics::Raycast(body, Axis::Down, Infinity, Layer::Scenery).has_value();
    const bool isOutside = Physics::OverlapSphere(body, 0.02f, MaskOf({Layer::ComplexStaticObject})).empty();
    return testing::AssertionResult(isAboveGround && isOutside) << body.x << " " << body.y << " " << body.z;
}

TEST_F(HeroOnFootTest, FiveMinutesOfMonkeyLeaveHimOutsideAndAboveGround) {
    for (int second = 0; second < 300; ++second) {
        driver->Monkey(1);
        if (!PlayerInteractionsManager::Instance()) {  // the monkey found the way to the menu
            Scenes::Load("Game");
            Time::SetScale(1);
            driver->Frames(2);
        }
        ASSERT_TRUE(IsOutsideAndAboveGround());
    }
}

TEST_F(HeroOnFootTest, SprintingAndJumpingAtWallsGetsHimThroughNone) {
    const std::vector<content::Spot> spots = CityPlan::Get().Spots(content::SpotKind::Pavement);
    Hero().Immortal = true;
    driver->KeyDown(Key::LeftShift);
    for (size_t i = 0; i < spots.size(); i += spots.size() / 20) {
        Hero().stats.stamina.Setup();
        driver->Go(spots[i].Position, spots[i].Heading + Random().Range(120.f, 240.f));
        for (int jump = 0; jump < 4; ++jump) {
            driver->TapKey(Key::Space);
            driver->Wait(0.8f);
            ASSERT_TRUE(IsOutsideAndAboveGround());
        }
    }
}

TEST_F(HeroOnFootTest, HeCanRunSidewaysFromTheFirstFrame) {
    const Vec3 start = Position();
    driver->KeyDown(Key::A);
    driver->Wait(0.8f);
    EXPECT_GT(Distance(Position(), start), 2);
}

TEST_F(HeroOnFootTest, HeKeepsHisFeetOnKerbsAndStairs) {
    const content::MetroStation& station = CityPlan::Get().MetroStations.front();
    for (const auto& [from, heading] :
         {std::pair{station.Outside(), station.Entrance.Heading}, {At(Landmark::Hospital).At({0, 0, 12}), 90}}) {
        driver->Go(from, heading);
        driver->Wait(1.1f);
        for (const Key key : {Key::W, Key::S}) {
            const float height = Position().y;
            driver->KeyDown(key);
            EXPECT_FALSE(driver->WaitUntil([] { return !Motor().AnimOnGround; }, key == Key::W ? 1.7f : 2.1f));
            driver->KeyUp(key);
            EXPECT_GT(std::abs(Position().y - height), 0.1f);
        }
    }
}

TEST_F(HeroOnFootTest, HeGoesOverAHedgeAndCannotWalkAlongItsTop) {
    // The park's south hedge, a third of the way along from the west, across its top from the park side out.
    const content::Plot& park = CityPlan::Get().BlockOf(content::BlockUse::Park).Lot;
    const Vec2 edge = park.At(0.33f, 0);
    const float ground = CityPlan::PavementLevel;
    std::vector<Vec3> top;
    for (float in = 0; in < 1.5f; in += 0.1f) {
        const Vec3 above = content::Raised(edge + Vec2(0, in), ground + 3);
        if (const auto hit = Physics::Raycast(above, Axis::Down, 3, Layer::Scenery, Triggers::Ignore);
            hit && hit->Point.y > ground + 0.5f) {
            top.push_back(hit->Point);
        }
    }
    ASSERT_GE(top.size(), 5u) << "no hedge there";

    const auto isDown = [&] { return Position().y < ground + 0.1f; };
    for (const Vec3& point : top) {
        for (const float heading : {90.0f, 270.0f}) {
            driver->Go(point + Axis::Up * 0.05f, heading);
            EXPECT_TRUE(Hold(Key::W, isDown, 1.5f))
                << "still on it " << point.z - edge.y << " m in, walking " << heading;
        }
    }

    // From the park, a jump at it carries him over and out.
    for (const float run : {0.5f, 1.5f, 3.0f}) {
        driver->Go(content::Raised(edge + Vec2(0, 1.5f + run), ground), 180);
        driver->Wait(0.5f);
        driver->KeyDown(Key::W);
        driver->Wait(run / 5);
        driver->TapKey(Key::Space);
        driver->Wait(1.5f);
        driver->KeyUp(Key::W);
        EXPECT_LT(Position().z, edge.y) << "from " << run << " m";
        EXPECT_LT(Position().y, ground + 0.1f) << "from " << run << " m";
    }
}

}  // namespace
}  // namespace game
