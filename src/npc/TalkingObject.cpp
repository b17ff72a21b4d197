/*
 * Picks a random clip of the asked kind, rolls whether to play it, and sets one cooldown that all
 * kinds of phrase share.
 */
#include "npc/TalkingObject.h"

#include "engine/audio/AudioSource.h"
#include "npc/BaseNPC.h"

namespace game {

void TalkingObject::OnCreate() {
    audioSource = Object().Find<AudioSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const AudioClip* clip = Random().Pick(phrase->Clips);
    if (!clip) return;

    const bool speaks = Random().Chance(phrase->ChanceToProc);
    if (speaks) audioSource->PlayOneShot(clip);
    // A 3 second clip buys 6 seconds of silence when it is spoken and 3 when the roll fails, so
    // repeated calls can't keep rolling.
    nextAvaibleTalkTime = Time::Now() + clip->Length * (speaks ? SuccessfulPhraseCooldownCounter : 1);
}

bool TalkingObject::IsGreetingAvaible() const {
    const Ref<BaseNPC> npc = Object().FindAbove<BaseNPC>();
    return npc && npc->CurrentControllerType() == NPCControllerType::Simple;
}

}  // namespace game
