/*
 * Runs the hero's physics step as a pipeline over shared members. Inputs are read into one record,
 * stamina may cancel or force parts of it, and the rest becomes a world-space move. The attack is
 * worked out next, because its wish to aim helps to choose the move state, and that state then
 * decides the aim flag given to the motor. The order matters: each stage reads what the earlier
 * ones wrote, and several of them can switch him off and end the step. Setting up, applying stats,
 * and the sounds of walking and flying are here too.
 */
#include "player/body/Player.h"

#include "camera/CameraManager.h"
#include "camera/input/GameInput.h"
#include "camera/input/InputManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "npc/EntityManager.h"
#include "player/aids/Guards.h"
#include "player/aiming/TargetManager.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/CharacterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "player/stats/CharacterStatDisplay.h"
#include "services/offers/HelpfullAdsManager.h"
#include "ui/hud/HudWidgets.h"

namespace game {
namespace {

bool IsHeld(InputType type) {
    return InputManager::Instance()->GetInput(type, false);
}

}  // namespace

// May be run again on the same hero: components already found are kept, and the jump handler is
// not added twice. The stat table has to be initialised before UpdateStats reads it.
void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    stats.Init();
    UpdateStats(true);
    EntityManager::Instance().RegisterPlayer(this);
    dontGoThroughThings = Object().Find<DontGoThroughThings>();

    if (!rigidbody) rigidbody = MainRigidbody();
    if (!collider) collider = Object().Find<Collider>();
    if (!CharacterSensor) CharacterSensor = Object().FindBelow<game::CharacterSensor>();
    if (!agent) agent = Object().Find<NavAgent>();
    if (agent) {
        // Off from the start, because the agent is wanted only for walking to a car.
        agent->SetEnabled(false);
    } else {
        Log::Error("Can't find agent");
    }
    // This also marks him as initialised: until it is set, the physics step returns at once.
    cam = CameraManager::Instance()->CameraObject();

    velocityFilter.Reset({});
    UpdateOnFallImpact();
    state = MoveState::Default;
    // A second subscription would charge every jump twice, 10 stamina instead of 5 at the default
    // cost.
    if (!animController->JumpEvent.Contains(this, &Player::ChangeStaminaForJump)) {
        animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
    }
}

void Player::UpdateStats(bool resetCurrent) {
    const float maxHealth = stats.GetPlayerStat(StatsList::Health);
    // Without a reset he keeps his present health under the new maximum: 60 of 100 becomes 60 of
    // 150 when the stat rises to 150, not 90.
    Health.Setup(resetCurrent ? maxHealth : Health.Current, maxHealth);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    // The motor is tested because stats may be applied before it has been found.
    if (animController) animController->UpdatePlayerStats();
    UpdateWeaponStats();
}

void Player::OnSwitchedOn() {
    Human::OnSwitchedOn();
    PlayerEnableEvent();
    if (animController) animController->SetCapsuleToVertical();
}

void Player::OnPhysicsStep() {
    if (!cam) return;  // not initialised: he is only on show
    Human::OnPhysicsStep();
    CheckHeight();
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    if (Remote || !IsActive()) return;  // any of the above may have felled him

    // Stamina comes between reading and moving, since it may drop the sprint or push the stick
    // fully forward, and UpdateMove has to see the result.
    ReadInputs();
    UpdateStamina();
    Health.DoFixedUpdate();
    UpdateMove();
    if (!IsActive()) return;  // he has reached his car

    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    // This follows the death camera above, so that a reset asked for while he is dead has the last
    // word on the camera mode.
    if (inputs.reset) {
        CameraManager::Instance()->ResetCameraMode();
        Resurrect();
    }
    UpdateMoveState(UpdateAttack());
    // The flag is rewritten from the state actually chosen. A wish to aim that the move state did
    // not grant never reaches the motor.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    DriveMotor();
}

void Player::CheckHeight() {
    const bool isTooHigh = ToHighToFly();
    // Scaled by the step, the setting acts as damage per second: a value of 50 takes 1 in a step
    // of 0.02 s. The damage is done even when there is no indicator to show the warning.
    if (isTooHigh) OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Step);
    const Ref<DangerIndicator> danger = DangerIndicator::Instance();
    if (!danger) return;
    if (isTooHigh) {
        danger->Activate("You are too hight. Сome down!");
    } else {
        danger->Deactivate();
    }
}

bool Player::ToHighToFly() const {
    return IsFlying() && Object().Position().y > animController->MaxHigh;
}

void Player::ReadInputs() {
    inputs.moveInput = InputManager::Instance()->GetInput(InputType::Move, Vec2());
    inputs.stickHeld = ThirdPersonInput::MoveAxes() != Vec2();
    inputs.crouch = IsHeld(InputType::Crouch);
    inputs.sprint = IsHeld(InputType::Sprint);
    inputs.reset = IsHeld(InputType::Reset);
    inputs.jump = IsHeld(InputType::Jump);
    inputs.shootRope = IsHeld(InputType::ShootRope);
    inputs.fly = IsHeld(InputType::Fly);
}

// Spends and refills stamina, and edits the inputs to match. It must run once a step, as the costs
// and the refill delay are counted in step time.
void Player::UpdateStamina() {
    constexpr float RestingForwardAmount = 0.5f;
    CharacterStat& stamina = stats.stamina;
    const float forwardAmount = animController->forwardAmount;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;

    StaminaRefillDelay -= Time::Step;
    // Slow walking counts as rest, with a forward amount below 0.5. Swimming never does, so
    // stamina only drains in the water.
    const bool isResting = !inputs.sprint && !inputs.jump && forwardAmount < RestingForwardAmount && !IsSwiming;
    if (StaminaRefillDelay <= 0 && isResting) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Step);

    // A sprint needs a full second's cost in hand, although a step takes only a fraction of it. At
    // 0.4 a second, he is refused below 0.4, while a step of 0.02 s would cost 0.008.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(cost);
    }
    if (inputs.sprint) {
        // Holding sprint costs nothing until the motor really moves him forward. Each paid step
        // also restarts the refill delay.
        if (forwardAmount > 0) {
            stamina.SetAmount(-cost * Time::Step);
            StaminaRefillDelay = StaminaRefillDelayTimeout;
        }
        // Sprinting means full speed ahead, even if the stick is centred or pulled back.
        inputs.moveInput.y = 1;
    }

    if (stamina.Current < StaminaPerJump) {
        if (const auto offers = HelpfullAdsManager::Instance()) offers->OfferAssistance(HelpfullAdsType::Stamina);
    }
    WarnOfLowStamina();
    // Comes after all the changes above, so that the ammunition shown for an energy weapon matches
    // the stamina left in this step.
    RefreshEnergyAmmo();
}

void Player::WarnOfLowStamina() {
    constexpr float LowShare = 0.15f;
    // With a maximum of 100 the warning starts below 15 and ends at 15.
    const bool isLow = stats.stamina.Current < LowShare * stats.stamina.Max;
    const bool isBreathing = StaminaAduioSource && StaminaAduioSource->IsPlaying();
    if (!isLow) {
        if (isBreathing) StaminaAduioSource->Stop();
        return;
    }
    // Started only when silent, or the clip would begin anew in every step.
    if (StaminaAduioSource && !isBreathing) StaminaAduioSource->Play();
    // In every step while it lasts: the bar keeps pulsing until he has got his breath back.
    if (const Ref<StatBar> bar = stats.stamina.StatDisplay.As<StatBar>()) bar->Blink(bar->BarColor);
}

// Called through the motor's JumpEvent, so a jump is paid for when the motor reports it, not when
// the key is pressed.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::UpdateMove() {
    constexpr float WalkFactor = 0.5f;
    if (MoveToCar) {
        WalkToCar();
    } else {
        // In flight the camera's pitch counts, so looking up makes him climb. On foot it is
        // flattened and brought back to length 1, or looking down would slow him.
        const Vec3 camForward = IsFlying() ? cam->Forward() : Normalized(Flat(cam->Forward()));
        move = inputs.moveInput.y * camForward + inputs.moveInput.x * cam->Right();
        // The next walk to a car starts its timing from zero.
        MoveToCarTimer = 0;
        if (agent) agent->SetEnabled(false);
    }
    Footsteps();
    // Forward and sideways together would give a length of about 1.41, making diagonals faster.
    // Halving for a walk comes afterwards, so that a full push walks at exactly 0.5.
    move = ClampLength(move, 1);
    // The key inverts the default: it makes a runner walk, and a hero who walks by default run.
    if (IsHeld(InputType::Walk) != WalkByDefault) move *= WalkFactor;
}

// Fires if the weapon is ready, and reports the wish to aim. That wish comes from the aim key,
// which needs a ranged weapon and firm ground or flight, or from the attack itself, so firing a
// gun raises it without the key.
bool Player::UpdateAttack() {
    isShooting = IsHeld(InputType::Fire) && !Dead && animController->CanShootInCurrentState();
    const bool wantsToAim = IsHeld(InputType::Aim) && !Dead && !inputs.shootRope &&
                            (animController->AnimOnGround || IsFlying()) && GetWeaponType() == WeaponArchetype::Ranged;

    if (const Ref<TargetManager> targets = TargetManager::Instance; targets && targets->UseAutoAim) {
        // Automatic aim moves and colours the crosshair only while it has a target and he is not
        // firing.
        targets->ColorCrosshair = targets->MoveCrosshair = !isShooting && targets->AutoAimTarget;
    }
    if (UpdateAttackState(isShooting).CanAttack) Attack();
    return wantsToAim || attackState.Aim;
}

void Player::DriveMotor() {
    constexpr float LookDistance = 100;
    // In these situations the motor is told of no attack and no aim. The weapon types stay in the
    // record.
    if (MoveToCar || IsSwiming || PlayerInteractionsManager::Instance()->inVehicle) {
        attackState.MeleeAttackState = MeleeAttackState::None;
        attackState.RangedAttackState = RangedAttackState::None;
        attackState.Aim = attackState.CanAttack = false;
    }
    // On the way to a car the move is scaled to the agent's speed, and jump and sprint are held
    // back so that they cannot disturb the walk.
    animController->Move({
        .camMove = MoveToCar ? move * AgentMoveSpeed : move,
        .inputMove = Vec3(inputs.moveInput, 0),
        .lookPos = Object().Position() + LookVector() * LookDistance,
        .crouch = state == MoveState::Crouch,
        .jump = inputs.jump && !MoveToCar,
        .die = Dead,
        .reset = inputs.reset,
        .sprint = inputs.sprint && !MoveToCar,
        .shootRope = inputs.shootRope,
        .laser = IsHeld(InputType::Laser),
        .flame = IsHeld(InputType::Flame),
        .webthrow = IsHeld(InputType::Webthrow),
        .ballonthrow = IsHeld(InputType::Ballonthrow),
        .bubblethrow = IsHeld(InputType::Bubblethrow),
        .AttackState = attackState,
    });
}

Vec3 Player::LookVector() const {
    const Vec3 forward = Object().Forward();
    if (!cam) return forward;
    // A gun fires where the camera looks, so he turns right round for it: facing the camera, the mirrored direction
    // would be his own, and he would never turn.
    const bool isAiming = state == MoveState::Aim || state == MoveState::FlyAim;
    if (isAiming && GetWeaponType() == WeaponArchetype::Ranged) return cam->Forward();
    // The reflection turns round only the part along his own forward axis. If he faces (0, 0, 1)
    // and the camera looks along (0.6, 0, -0.8), he looks along (0.6, 0, 0.8), keeping the
    // sideways part.
    return Dot(cam->Forward(), forward) >= 0 ? cam->Forward() : Reflect(cam->Forward(), forward);
}

void Player::ResetRotation() {
    Object().SetRotation(Euler(0, Object().EulerAngles().y, 0));
}

void Player::Footsteps() {
    if (IsFlying()) {
        PlayFlightSound();
        return;
    }
    // Wind and footsteps share one audio source. The flag is true only in the first step after
    // flight, when the wind is stopped and its pitch and volume are undone, or the steps would
    // inherit them.
    if (std::exchange(FlyingSound, false)) {
        AudioSource->Stop();
        AudioSource->Pitch = 1;
        AudioSource->Volume = SoundManager::Instance().GetSoundValue();
    }
    Human::Footsteps();
}

/// The wind rises with his speed and with his height.
void Player::PlayFlightSound() {
    // The clips come from the default player, not from this one.
    const AudioClips& clips = PlayerManager::Instance()->DefaulPlayer->FlySounds;
    if (clips.empty()) return;
    if (!AudioSource->IsPlaying()) {
        AudioSource->Clip = Random().Pick(clips);
        AudioSource->Play();
    }
    FlyingSound = true;
    const float pace = std::max(std::abs(animController->forwardAmount), std::abs(animController->strafeAmount));
    // Squared, so that height is hardly heard low down. At half of MaxHigh it is 0.25, which at a
    // pace of 1 gives a pitch of 1.1875 and 1.25 times the set volume.
    const float altitude = Square(Object().Position().y / animController->MaxHigh);
    AudioSource->Pitch = pace + 0.75f * altitude;
    AudioSource->Volume = (pace + altitude) * SoundManager::Instance().GetSoundValue();
}

}  // namespace game
