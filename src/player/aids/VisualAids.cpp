/*
 * Small per-frame components that copy animator flags, hold a local pose, delay a cloth and swing
 * an object; each keeps its own state and none calls another.
 */
#include "player/aids/VisualAids.h"

#include "engine/animation/Animator.h"
#include "engine/render/Cloth.h"

namespace game {

void WingsFly::OnFrame() {
    WingsAnimator->SetBool("Flying", MainAnimator->GetBool("IsFlying"));
    WingsAnimator->SetBool("Sprint", MainAnimator->GetBool("Sprint"));
}

void RagdollWingsHelper::OnStart() {
    IniPos = Object().LocalPosition();
    IniRot = Object().LocalRotation();
}

void CloakResetter::OnSwitchedOn() {
    if (!cloak) cloak = Object().Find<Cloth>();
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

// With Frames = 1 the first call lowers the count to 0 and returns; the second switches the cloth
// on.
void CloakResetter::OnFrame() {
    if (reseted || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

void FlyDemo::OnFrame() {
    time += Time::Delta();
    Object().SetLocalPosition({0, 0, std::cos(time / Speed) * Height});
}

}  // namespace game
