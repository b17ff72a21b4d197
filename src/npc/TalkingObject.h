#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class PhraseType { Greeting, Alarm, RunOut, Attack };

struct Phrase {
    PhraseType Type = PhraseType::Greeting;
    AudioClips Clips;
    float ChanceToProc = 1;  ///< 0 to 1
};

/// A character's voice. It speaks through the source beside it.
class TalkingObject : public Component {
public:
    std::vector<Phrase> Phrases;

    /// Whether it speaks or not, it then keeps silent for a while.
    void TalkPhraseOfType(PhraseType type);
    /// Only those who stand about greet the hero.
    bool IsGreetingAvaible() const;

private:
    static constexpr float SuccessfulPhraseCooldownCounter = 2;  ///< clip lengths

    void OnCreate() override;

    Ref<AudioSource> audioSource;
    float nextAvaibleTalkTime = 0;
};

}  // namespace game
