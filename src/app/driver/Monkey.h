#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/input/Devices.h"

namespace game::app {

/// The frontmost visible button, by its name or else by a text on it; its centre counts from the top left.
std::optional<Vec2> FindButton(std::string_view text);
/// From where the mouse is, kept on the screen.
void MoveMouseBy(Vec2 pixels);

/// The driver's monkey: a player who knows nothing of the rules. In the city he runs, fights, drives, ropes and flies,
/// and now and then presses whatever he likes; out of play he presses at random too, but only for a few seconds before
/// he looks for the way back. All of it comes from his own seed and what the game shows him.
class RandomPlayer {
public:
    static constexpr float StepSeconds = 0.4f;  ///< between his steps back to play: some panels take time to show

    explicit RandomPlayer(std::uint64_t seed) : random(seed) {}

    /// What he does before one frame, given whether the game is in play.
    void Act(bool isInPlay);
    /// Forgets the keys he holds, which the caller lets go of.
    void LetGo() { held.clear(); }
    /// One step on the way back to the city: a button that leads there, else Escape or Return.
    void StepBack();

private:
    enum class Plan { Wander, Fight, Drive, Rope, Fly, Fool };

    void ActOutOfPlay();
    void Choose();
    void Follow();
    void Wander();
    void Fight();
    void Drive();
    void Rope();
    void Fly();

    /// Holds these keys, and lets go of the others that he held. `Key::None` stands for no key.
    void Hold(std::initializer_list<Key> keys);
    void Tap(Key key);
    /// Turns the view towards a place by moving the mouse, as far as one frame allows.
    void TurnTowards(Vec3 place);
    void TurnBy(float degrees);
    bool Every(float seconds) { return random.Chance(FrameSeconds / seconds); }

    static constexpr float FrameSeconds = 1.f / 60;

    RandomSource random;
    Plan plan = Plan::Wander;
    float planLeft = 0;   ///< seconds
    float outOfPlay = 0;  ///< seconds since play was left
    float patience = 2;   ///< seconds out of play before he heads back
    float sinceStep = 0;  ///< seconds since his last step back
    float heading = 0;    ///< degrees, where he means to go
    bool hurry = false;   ///< sprints
    Key steer = Key::None;
    float reversing = 0;  ///< seconds left of backing away from what stops his vehicle
    Vec3 lastPlace{};     ///< where he was a second ago, to tell whether he is getting anywhere
    float sinceLastPlace = 0;
    std::vector<Key> held;
};

}  // namespace game::app
