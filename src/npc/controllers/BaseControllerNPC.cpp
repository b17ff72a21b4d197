/*
 * Records which character the brain drives from Init to DeInit, and hands his animator the brain's
 * controller if set.
 */
#include "npc/controllers/BaseControllerNPC.h"

#include "npc/BaseNPC.h"

namespace game {

void BaseControllerNPC::Init(BaseNPC& npc) {
    CurrentControlledNpc = npc;
    IsInited = true;
    if (AnimatorWithController) npc.NPCAnimator->SetController(AnimatorWithController);
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    IsInited = false;
}

}  // namespace game
