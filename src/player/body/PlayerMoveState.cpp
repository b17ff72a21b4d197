// The hero's move state, which picks the camera's configuration and the on-screen controls.

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/modes/CameraMode.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "ui/controls/Controls.h"

namespace game {
namespace {

constexpr int OnFootSubPanel = 0;
constexpr int FlightSubPanel = 1;

// Without a current camera mode the request is dropped and not repeated.
void SetCameraConfig(std::string_view name) {
    if (const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode()) mode->SetCameraConfigMode(name);
}

}  // namespace

void Player::UpdateMoveState(bool wantsToAim) {
    const MoveState old = state;
    ChooseMoveState(wantsToAim);
    // `exchange` stores the new value and returns the old one, so this is entered only on a
    // change. It runs before `ShowMoveState`: if the state changes in the same step, the
    // configuration of the state wins.
    if (std::exchange(nearWalls, animController->FlyNearWalls) != animController->FlyNearWalls) {
        SetCameraConfig(nearWalls                       ? "SuperFlyNearWalls"
                        : state == MoveState::FlySprint ? "SuperFlySprint"
                                                        : "SuperFly");
    }
    if (state != old) ShowMoveState(old);
}

void Player::ChooseMoveState(bool wantsToAim) {
    // Taking off or landing holds from the release of the fly button; until then nothing else is heard.
    const bool isSettled = !needToSwitchDefMoveState;
    // The order of the branches is the priority: sprint, aim, crouch, the fly button, and last the
    // default state. Sprinting in the air without flight gives `Default`.
    if (inputs.sprint && !inputs.fly && isSettled) {
        state = IsFlying()                     ? MoveState::FlySprint
                : animController->AnimOnGround ? MoveState::Sprint
                                               : MoveState::Default;
    } else if (wantsToAim && isSettled) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && isSettled) {
        state = MoveState::Crouch;
    } else if (inputs.fly && animController->UseSuperFly && animController->CanStartSuperFly()) {
        ToggleFlight();
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

// Changes only the default state. `state` follows when `ChooseMoveState` reaches its last branch,
// which also ends the hold.
void Player::ToggleFlight() {
    constexpr float ShortestInterval = 0.3f;  // seconds
    // After a switch at 10.0 s, a request at 10.2 s is ignored and one at 10.4 s counts.
    if (Time::Now() - moveStateSwitchTime <= ShortestInterval) return;
    if (IsFlying()) {
        ResetMoveState();
    } else {
        defMoveState = MoveState::Fly;
    }
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
}

// Leaves `state` alone; the next `ChooseMoveState` that falls through to the default picks it up.
// Drag is restored here because flight may have altered it.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::ShowMoveState(MoveState old) {
    // Only these two states change the buttons. Any other keeps the panel it came from, so a
    // flying sprint still shows the flight controls.
    if (state == MoveState::Fly) Controls::SetControlsSubPanel(ControlsType::Character, FlightSubPanel);
    if (state == MoveState::Default) Controls::SetControlsSubPanel(ControlsType::Character, OnFootSubPanel);
    SetCameraConfig(CameraConfigOfState());

    if (state == MoveState::Sprint) {
        const Ref<SprintShake> shake = EffectManager::Instance()->Create<SprintShake>();
        shake->Loop = true;
        shake->Play();
    }
    // The shake loops, so it would go on after the sprint if it were not stopped here.
    // `ReplaceOnRagdoll` stops it too, for a sprint cut short by a fall.
    if (old == MoveState::Sprint) EffectManager::Instance()->Create<SprintShake>()->Stop();
}

std::string_view Player::CameraConfigOfState() const {
    switch (state) {
        case MoveState::Aim:
        // Aiming with no ranged attack state uses the melee view, on foot and in flight alike.
        case MoveState::FlyAim: return attackState.RangedAttackState != RangedAttackState::None ? "Aim" : "MeleeAim";
        case MoveState::Crouch: return "Crouch";
        case MoveState::Sprint: return "Sprint";
        case MoveState::Fly: return "SuperFly";
        case MoveState::FlySprint: return "SuperFlySprint";
        default: return "Default";
    }
}

}  // namespace game
