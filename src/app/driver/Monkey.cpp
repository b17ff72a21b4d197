// The driver's random player.

#include "app/driver/Monkey.h"

#include "camera/CameraManager.h"
#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "npc/BaseNPC.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

namespace game::app {
namespace {

// clang-format off
constexpr Key AnyKeys[] = {
    Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::LeftCtrl, Key::LeftAlt,
    Key::MouseLeft, Key::MouseRight, Key::F, Key::E, Key::Q, Key::G, Key::V, Key::T, Key::N, Key::M, Key::B, Key::Tab,
    Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
};
constexpr Key Powers[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Q, Key::V};
/// Whatever leads back to the city, in the order a player tries them. "Play" is the menu's.
constexpr std::string_view WaysBack[] = {
    "Resume", "Continue", "No", "Stay", "Close", "Back", "Collect", "Skip", "Play", "Accept",
};
// clang-format on
constexpr int Fingers = 2;
constexpr float ActsPerFrame = 0.1f;         ///< at random, out of play or fooling about
// At 60 frames a second this is one act in about two seconds, against six a second for
// ActsPerFrame.
constexpr float StrayActsPerFrame = 0.008f;  ///< at random, in the middle of a plan: some of them leave play
constexpr float PixelsPerDegree = 5;         ///< of the view's turn
constexpr float MostPixels = 25;             ///< of a turn in one frame
constexpr float Near = 3;                    ///< metres: within a blow
constexpr float InSight = 40;                ///< metres to somebody to fight or something to drive

// Of a hundred acts about 55 are keys, 15 mouse moves, 20 fingers and 10 button taps, which do
// nothing if no button shows.
void ActAtRandom(RandomSource& random) {
    const float choice = random.Value();
    if (choice < 0.55f) {
        const Key key = random.Pick(AnyKeys);
        InputFeed::KeyChanged(key, true);
        // Escape is let go at once, while any other key stays down four times in ten. Such a key
        // is not in `held`, so Hold does not know that it is down.
        if (key == Key::Escape || random.Chance(0.6f)) InputFeed::KeyChanged(key, false);
    } else if (choice < 0.7f) {
        MoveMouseBy(random.InsideUnitCircle() * 200.f);
    } else if (choice < 0.9f) {
        const int id = random.Range(0, Fingers);
        // Drawn without regard to what this finger did last, so the phases come in no sensible
        // order.
        const auto phase = static_cast<TouchPhase>(random.Range(0, 3));
        InputFeed::FingerChanged(id, phase, App::ScreenSize() * Vec2{random.Value(), random.Value()});
    } else if (const auto buttons = Gui::VisibleButtons(); !buttons.empty()) {
        Gui::Tap(random.Pick(buttons).Center);
    }
}

Vec3 HeroPlace() {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    return hero ? hero->GetPlayerPosition() : Vec3();
}

bool IsDriving() {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    return hero && hero->inVehicle;
}

float ViewHeading() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    return camera ? Heading(camera->CameraObject().Forward()) : 0;
}

/// The nearest of those that are on, within sight.
template <class T>
std::optional<Vec3> Nearest(bool (*isLeftAlone)(const T&) = nullptr) {
    const Vec3 hero = HeroPlace();
    std::optional<Vec3> nearest;
    for (const Ref<T>& found : SceneObject::FindAllInScene<T>()) {
        if (isLeftAlone && isLeftAlone(*found)) continue;
        const Vec3 place = found->Object().Position();
        // InSight is the limit until something is found, so a thing 40 m away or more is never
        // taken.
        if (Distance(place, hero) < (nearest ? Distance(*nearest, hero) : InSight)) nearest = place;
    }
    return nearest;
}

}  // namespace

void RandomPlayer::Act(bool isInPlay) {
    if (!isInPlay) return ActOutOfPlay();
    // The first frame back in play: draws a new patience for the next time out, and ends the old
    // plan so that Choose runs at once.
    if (outOfPlay > 0) {
        outOfPlay = 0;
        patience = random.Range(0.5f, 4.f);
        planLeft = 0;
    }
    planLeft -= FrameSeconds;
    if (planLeft <= 0) Choose();
    Follow();
    if (plan != Plan::Fool && random.Chance(StrayActsPerFrame)) ActAtRandom(random);
}

void RandomPlayer::ActOutOfPlay() {
    // Zero marks the first frame out of play, so the keys are let go once, before the time is
    // added.
    if (outOfPlay == 0) Hold({});
    outOfPlay += FrameSeconds;
    if (outOfPlay < patience) {
        if (random.Chance(ActsPerFrame)) ActAtRandom(random);
        return;
    }
    // Patience is over, so the random acts stop and he takes one step every 0.4 seconds.
    sinceStep += FrameSeconds;
    if (sinceStep < StepSeconds) return;
    sinceStep = 0;
    StepBack();
}

void RandomPlayer::StepBack() {
    for (const std::string_view way : WaysBack) {
        // One tap a step, as it may change which buttons can be seen.
        if (const std::optional<Vec2> button = FindButton(way)) return Gui::Tap(*button);
    }
    Tap(random.Chance(0.5f) ? Key::Escape : Key::Return);
}

void RandomPlayer::Choose() {
    constexpr std::pair<Plan, int> Weights[] = {{Plan::Wander, 3}, {Plan::Fight, 3}, {Plan::Drive, 3},
                                                {Plan::Rope, 1},   {Plan::Fly, 1},   {Plan::Fool, 1}};
    // The sum of the weights above, and has to change with them. A pick of 7 goes to 4, 1 and then
    // -2, which is Drive.
    constexpr int AllWeights = 12;
    const Plan before = plan;
    int pick = random.Range(0, AllWeights);
    for (const auto& [candidate, weight] : Weights) {
        if ((pick -= weight) < 0) {
            plan = candidate;
            break;
        }
    }
    if (IsDriving() && random.Chance(0.5f)) plan = Plan::Drive;  // a player who has a car keeps it for a while
    // After the car has had its say, since only now is it settled whether he stops flying. G
    // serves both ways, so a plan that stays Fly taps it once, further down.
    if (before == Plan::Fly && plan != Plan::Fly && FindButton("Fly")) Tap(Key::G);  // lands
    if (IsDriving() && plan != Plan::Drive) Tap(Key::F);
    if (plan == Plan::Fly && FindButton("Fly")) Tap(Key::G);  // takes off, or lands to try again
    hurry = random.Chance(0.5f);
    planLeft = plan == Plan::Fool ? random.Range(1.f, 3.f) : random.Range(3.f, 10.f);
    heading = ViewHeading() + random.Range(-90.f, 90.f);
}

void RandomPlayer::Follow() {
    // Counted under every plan, though only Wander and Drive look at it and set it back.
    sinceLastPlace += FrameSeconds;
    switch (plan) {
        case Plan::Wander: return Wander();
        case Plan::Fight: return Fight();
        case Plan::Drive: return Drive();
        case Plan::Rope: return Rope();
        case Plan::Fly: return Fly();
        case Plan::Fool:
            Hold({});
            if (random.Chance(ActsPerFrame)) ActAtRandom(random);
            return;
    }
}

void RandomPlayer::Wander() {
    constexpr float Stuck = 0.5f;  // metres in a second
    if (sinceLastPlace >= 1) {
        const Vec3 place = HeroPlace();
        // Hardly moved since the last look: turns at least a quarter round, and jumps in case the
        // obstacle is low.
        if (Distance(place, lastPlace) < Stuck) {
            heading += random.Range(90.f, 270.f);
            Tap(Key::Space);
        }
        lastPlace = place;
        sinceLastPlace = 0;
    }
    if (Every(1.5f)) heading += random.Range(-60.f, 60.f);
    if (Every(3)) Tap(Key::Space);
    Hold({Key::W, hurry ? Key::LeftShift : Key::None});
    TurnBy(DeltaAngle(ViewHeading(), heading));
}

void RandomPlayer::Fight() {
    const std::optional<Vec3> enemy = Nearest<BaseNPC>();
    if (!enemy || IsDriving()) return Wander();
    const float distance = Distance(*enemy, HeroPlace());
    TurnTowards(*enemy);
    // Over 20 m away he sprints without aiming. From there to 3 m he walks and aims, and nearer he
    // stands and strikes.
    if (distance > InSight / 2) return Hold({Key::W, Key::LeftShift});
    Hold({distance > Near ? Key::W : Key::None, Key::MouseRight});
    if (Every(0.25f)) Tap(Key::MouseLeft);
    if (Every(2)) Tap(random.Pick(Powers));
}

void RandomPlayer::Drive() {
    if (!IsDriving()) {
        if (FindButton("GetInButton")) {
            Hold({});
            if (Every(1)) Tap(Key::F);
            return;
        }
        const std::optional<Vec3> vehicle =
            Nearest<DrivableVehicle>([](const DrivableVehicle& vehicle) { return vehicle.CarriesHero(); });
        if (!vehicle) return Wander();
        TurnTowards(*vehicle);
        return Hold({Key::W, Key::LeftShift});
    }
    constexpr float Stuck = 1;  // metres in a second
    reversing -= FrameSeconds;
    // No look while he backs away, when he may be slow too.
    if (reversing <= 0 && sinceLastPlace >= 1) {
        const Vec3 place = HeroPlace();
        if (Distance(place, lastPlace) < Stuck) reversing = random.Range(0.5f, 2.f);
        lastPlace = place;
        sinceLastPlace = 0;
    }
    if (Every(1.2f)) steer = random.Pick(std::array{Key::None, Key::A, Key::D});
    if (reversing > 0) return Hold({Key::S, steer});
    Hold({Key::W, steer});
    if (Every(3)) Tap(random.Chance(0.5f) ? Key::MouseLeft : Key::Space);
}

void RandomPlayer::Rope() {
    // Choose has tapped F, but he may not be out yet, so he drives on until he is. Fly does the
    // same.
    if (IsDriving()) return Drive();
    Hold({Key::W});
    if (Every(1.5f)) heading += random.Range(-45.f, 45.f);
    TurnBy(DeltaAngle(ViewHeading(), heading));
    if (FindButton("ShootRope") && Every(1.5f)) Tap(Key::E);
}

void RandomPlayer::Fly() {
    if (IsDriving()) return Drive();
    if (Every(1.5f)) heading += random.Range(-60.f, 60.f);
    if (Every(1)) MoveMouseBy({0, random.Range(-40.f, 40.f)});
    Hold({Key::W, hurry ? Key::LeftShift : Key::None});
    if (Every(4)) Tap(Key::Space);
    TurnBy(DeltaAngle(ViewHeading(), heading));
}

// Sends only what changes: with W and LeftShift held, asking for W and MouseRight lets go of
// LeftShift, leaves W alone and presses MouseRight.
void RandomPlayer::Hold(std::initializer_list<Key> keys) {
    std::erase_if(held, [&](Key key) {
        const bool isLetGo = std::ranges::find(keys, key) == keys.end();
        if (isLetGo) InputFeed::KeyChanged(key, false);
        return isLetGo;
    });
    for (const Key key : keys) {
        if (key == Key::None || std::ranges::find(held, key) != held.end()) continue;
        InputFeed::KeyChanged(key, true);
        held.push_back(key);
    }
}

void RandomPlayer::Tap(Key key) {
    InputFeed::KeyChanged(key, true);
    InputFeed::KeyChanged(key, false);
    // The key is up now, so it must leave the list, or the next Hold would not press it again.
    std::erase(held, key);
}

void RandomPlayer::TurnTowards(Vec3 place) {
    const Vec3 way = place - HeroPlace();
    // Almost on the spot the direction means little and would swing the view about, so it is left
    // as it is.
    if (Length(Vec2(way.x, way.z)) > 0.5f) TurnBy(DeltaAngle(ViewHeading(), Heading(way)));
}

void RandomPlayer::TurnBy(float degrees) {
    constexpr float CloseEnough = 3;
    // Small errors are left alone so that the view does not tremble. 4 degrees make 20 pixels; 30
    // would make 150 and are cut to 25, so a wide turn takes several frames.
    if (std::abs(degrees) > CloseEnough)
        MoveMouseBy({std::clamp(degrees * PixelsPerDegree, -MostPixels, MostPixels), 0});
}

}  // namespace game::app
