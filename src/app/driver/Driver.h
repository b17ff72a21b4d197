#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/Monkey.h"
#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/input/Devices.h"

namespace game::app {

/// What a stretch of random play came to.
struct MonkeyRun {
    float Seconds = 0;
    float SecondsInPlay = 0;

    float ShareInPlay() const { return Seconds > 0 ? SecondsInPlay / Seconds : 0; }
    MonkeyRun& operator+=(const MonkeyRun& other) {
        Seconds += other.Seconds;
        SecondsInPlay += other.SecondsInPlay;
        return *this;
    }
};

/// The whole game with no window, at exactly 60 frames per simulated second, steered as a player would steer it.
/// `updraft-drive` and the play tests are built on it. What cannot be done throws.
class Driver {
public:
    /// Launches the game and runs its first frame. Without a simulated clock the calendar starts at the present.
    explicit Driver(EngineOptions options);

    void Frames(int count);
    /// Frames that each stand for so much real time, as on a slow machine.
    void Frames(int count, double frameSeconds);
    void Wait(float seconds);
    /// Runs until the condition holds, and tells whether it did within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Each of these runs the frame or two in which the game notices it. Pixels count from the top left.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TapKey(Key key);
    void MoveMouse(Vec2 pixels);
    void Finger(int id, TouchPhase phase, Vec2 position);
    /// Presses, through the pointer, the visible button with that label or object name.
    void Click(std::string_view text);
    bool CanClick(std::string_view text) const;
    /// Whether a visible text contains this one.
    bool Sees(std::string_view text) const;
    /// Random keys, looks, touches and clicks, from the seed, by a player who mostly plays: in the city he runs,
    /// fights, drives, ropes and flies, and from a menu, map, shop or dialog he finds his way back after a few seconds.
    /// He never quits the game.
    MonkeyRun Monkey(float seconds);
    /// In the city, with the game running and its pause button showing.
    bool IsInPlay() const;
    /// Finds the way back to play from wherever the monkey has left the game, as he does himself, and tells whether
    /// it did within the time.
    bool BackToPlay(float seconds);

    /// From launch to the main menu.
    void ToMenu();
    /// From launch to free play in the open world.
    void Start();
    /// Puts the hero there, with the camera behind him.
    void Go(Vec3 position);
    void Go(Vec3 position, float heading);
    /// Beside the nearest active object whose name contains the text, facing it.
    void Go(std::string_view name);

    /// The state that a player can see, as one line of JSON.
    std::string Look() const;
    /// The active objects whose name contains the text.
    std::vector<Ref<SceneObject>> Find(std::string_view text) const;

    /// Carries out one line of `updraft-drive`'s input, and returns what it prints.
    std::string Run(std::string_view line);

private:
    Engine run;
    RandomPlayer monkey{App::Options().Seed};
};

}  // namespace game::app
