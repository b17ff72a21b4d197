#pragma once

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace game {

class BaseNPC;

/// Beside a `BaseNPC`: he flinches and cries out when he is struck or shot.
class HitReactions : public Component {
public:
    AudioClips Pain;
    AudioClips Death;

private:
    void OnCreate() override;
    void CryOut();
    void Flinch();

    Ref<BaseNPC> npc;
    float nextCryTime = 0;
};

}  // namespace game
