#pragma once

#include "content/figures/Figure.h"
#include "content/sounds/Sounds.h"
#include "player/strikes/SpecialPowers.h"

namespace engine {
class Particles;
}

namespace game::content {

/// Gives a hero's body, which has its motor, the five special powers and the super kick. The kick starts disabled.
void AddStrikes(SceneObject& hero);
/// Gives the scene's hero his take-down, with its stage, and links the buttons. After the game's screens.
void BuildStrikes(SceneObject& hero);

Template PowerEffect(Power power);
/// What the three throws do to a person's ragdoll.
void AddRagdollEndings(SceneObject& ragdoll, const Figure& figure);

/// Beside an animator: answers the events of its clips with an effect, a sound and perhaps a jolt of the camera.
class ClipCues : public Component {
public:
    struct Cue {
        std::string_view Event;
        Ref<Particles> Effect;
        Sfx Sound;
        bool Jolts = false;
    };
    std::vector<Cue> Cues;

private:
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game::content
