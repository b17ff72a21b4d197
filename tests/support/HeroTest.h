#pragma once

#include "content/city/plan/CityPlan.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "support/PlayTest.h"

namespace testing {

/// Free play in the open world, on a new profile.
class HeroTest : public PlayTest {
protected:
    HeroTest() { driver->Start(); }

    static game::Player& Hero() { return *game::PlayerManager::Instance()->Player; }
    static game::AnimationController& Motor() { return *Hero().Motor(); }
    static engine::Vec3 Position() { return Hero().Object().Position(); }
    static const game::content::Spot& At(game::content::Landmark landmark) {
        return game::content::CityPlan::Get().At(landmark);
    }

    /// Stands him, facing north, in the middle of an empty floor 200 m across and high above the city.
    void GoToArena() {
        engine::SceneObject::Create("Arena", Arena)
            .SetLayer(game::Layer::Terrain)
            .Add<engine::BoxCollider>(engine::Vec3(200, 2, 200), engine::Vec3(0, -1, 0));
        driver->Go(Arena, 0);
        driver->Wait(1.1f);  // until the camera lets go of his back
    }

    /// Holds the key until the condition holds, or for so many seconds; tells whether it came to hold.
    bool Hold(engine::Key key, const std::function<bool()>& until, float seconds) {
        driver->KeyDown(key);
        const bool happened = driver->WaitUntil(until, seconds);
        driver->KeyUp(key);
        return happened;
    }

    /// Whether some key takes him, or his vehicle, somewhere else, with him in control. He is given time to get up or
    /// to be revived and is led out of whatever screen is open, and between rounds of keys he looks another way, since
    /// a flyer who hovers moves only forwards, and not into the car or the wall he faces.
    bool CanGetAway() {
        using engine::Key;
        constexpr float QuarterTurn = 450;  // pixels of the mouse
        for (int round = 0; round < 4; ++round) {
            if (round > 0) driver->MoveMouse({QuarterTurn, 0});
            for (const Key key : {Key::W, Key::S, Key::A, Key::D, Key::Space, Key::F}) {
                if (!driver->BackToPlay(60)) return false;
                const engine::Vec3 start = game::PlayerInteractionsManager::Instance()->GetPlayerPosition();
                driver->KeyDown(key);
                driver->Wait(1);
                driver->KeyUp(key);
                const auto hero = game::PlayerInteractionsManager::Instance();
                if (!hero) continue;  // the city went
                const bool isInControl = Hero().IsActive() || hero->inVehicle;
                if (isInControl && engine::Distance(hero->GetPlayerPosition(), start) > 0.8f) return true;
            }
        }
        return false;
    }

    static constexpr engine::Vec3 Arena{0, 200, 0};
};

}  // namespace testing
