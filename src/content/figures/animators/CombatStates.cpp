/*
 * Adds the combat parts that the hero and the fighters have in common: blows on the base layer,
 * guns on an upper-body layer and flinching on an additive one. The caller attaches its own
 * behaviours to the states that are returned. Exits of a state are listed by priority, so their
 * order matters wherever two can apply at once.
 */
#include "content/figures/animators/CombatStates.h"

#include "content/figures/clips/BodyClips.h"
#include "content/figures/clips/GunClips.h"
#include "content/figures/clips/MeleeClips.h"

namespace game::content {
namespace {

// The share of a blow's clip that has to play before the blow's own exits open.
constexpr float Recovered = 0.88f;

// Puts each guard pose at its weapon's enum value, so the integer parameter lands on one pose
// instead of between two.
Motion Ready() {
    using enum MeleeWeaponType;
    std::vector<Motion::Point1D> points;
    for (MeleeWeaponType weapon : {Hand, Knife, DoubleHand}) {
        points.push_back({static_cast<float>(weapon), Clips::Poised(Clips::GuardWith(weapon))});
    }
    return Motion::Blend("MeleeWeaponType", std::move(points));
}

/// A blow is always played out: "Melee" changes at random in every step until the weapon's cooldown begins.
AnimatorState& AddBlow(AnimatorLayer& layer, const AnimationClip& clip) {
    AnimatorState& blow = layer.Add(clip.Name, clip).Solo();
    // With the attack still on he goes back to the guard, from where the next blow can start;
    // failing that he strafes, and failing that he stands.
    blow.To("Ready").After(Recovered).When("DoMelee").Fade(0.08f);
    blow.To("Strafe").After(Recovered).When("Strafe");
    blow.To("Grounded").After(Recovered).Fade(0.25f);
    return blow;
}

}  // namespace

std::vector<AnimatorState*> AddMelee(StateMachine& machine, std::vector<std::string> from) {
    machine.Bools({"DoMelee", "DoSmash"});
    machine.Ints({"Melee"}, static_cast<int>(MeleeAttackState::Idle));
    machine.Ints({"MeleeWeaponType"});
    machine.Floats({"MeleeWeaponAttackSpeed"}, 1);

    AnimatorLayer& base = machine.Base();
    AnimatorState& ready = base.Add("Ready", Ready());
    // Being in the list itself, the guard can lead to every blow and to the smash, which is how
    // attacks follow one another.
    from.push_back("Ready");

    // The smash is left out of the returned blows, so it gets neither the callers' hit behaviours
    // nor the weapon's attack speed.
    AddBlow(base, Clips::GroundSmash());
    for (const std::string& state : from) base[state].To("GroundSmash").When("DoSmash").Fade(0.1f);

    std::vector<AnimatorState*> blows;
    for (const Clips::MeleeMove& move : Clips::MeleeMoves()) {
        blows.push_back(&AddBlow(base, move.Clip).SpeedFrom("MeleeWeaponAttackSpeed"));
        for (const std::string& state : from) {
            base[state].To(move.Clip.Name).When("DoMelee").WhenIs("Melee", static_cast<int>(move.State)).Fade(0.08f);
        }
    }
    // Any one of these three ends the guard. They come after the transitions to the blows, so a
    // blow that is due goes first.
    ready.To("Grounded").Unless("DoMelee").Fade(0.25f);
    ready.To("Grounded").When("IsMoving");
    ready.To("Grounded").Unless("OnGround");
    return blows;
}

AnimatorState& AddGunLayer(StateMachine& machine) {
    constexpr int NoGun = static_cast<int>(RangedWeaponType::None);
    constexpr float RaiseTime = 0.1f, AimClipLength = 2;
    machine.Ints({"RangedWeaponType"}, NoGun);
    machine.Bools({"RangedWeaponShoot", "RangedWeaponRecharge"});
    machine.Floats({"ShootSpeed"}, 1);

    AnimatorLayer& guns = machine.AddLayer(Skeleton::Name(HumanBone::Spine));
    AnimatorState& unarmed = guns.Add("Unarmed");
    AnimatorState& carry = guns.Add("Carry", Clips::CarryGun());
    // "Raise" and "Aim" share a clip but not their exits: "Raise" goes on to fire without asking
    // again, while "Aim" waits for the trigger.
    AnimatorState& raise = guns.Add("Raise", Clips::AimGun());
    AnimatorState& aim = guns.Add("Aim", Clips::AimGun());
    AnimatorState& shoot = guns.Add("Shoot", Clips::FireGun()).SpeedFrom("ShootSpeed");
    AnimatorState& reload = guns.Add("Reload", Clips::ReloadGun());

    guns.AnyTo("Unarmed").WhenIs("RangedWeaponType", NoGun).Fade(0);
    // A lowered gun comes up before it fires, and then fires even if the trigger was only tapped.
    for (AnimatorState* state : {&unarmed, &carry, &reload})
        state->To("Raise").When("RangedWeaponShoot").Fade(RaiseTime);
    // `After` counts in fractions of the clip: 0.1 s of a 2 s clip is 0.05, just when the fade
    // into "Raise" is done.
    raise.To("Shoot").After(RaiseTime / AimClipLength).Fade(0.02f);
    aim.To("Shoot").When("RangedWeaponShoot").Fade(0.04f);
    for (AnimatorState* state : {&carry, &aim}) state->To("Reload").When("RangedWeaponRecharge");
    unarmed.To("Carry").WhenNot("RangedWeaponType", NoGun);
    carry.To("Aim").When("Strafe").Fade(0.12f);
    // At 0.2 of the 2 s clip, the gun stays up for about 0.4 s before it may be lowered.
    aim.To("Carry").Unless("Strafe").After(0.2f).Fade(0.3f);
    // Each shot is a fresh entry, and the state is left before 0.9, where its behaviour would fire again unasked.
    shoot.To("Shoot").When("RangedWeaponShoot").After(0.8f).Fade(0);
    // Second in line at the same 0.8, so a trigger still held repeats the shot and a released one
    // goes back to aiming.
    shoot.To("Aim").After(0.8f).Fade(0.05f);
    reload.To("Aim").Unless("RangedWeaponRecharge");
    return shoot;
}

void AddFlinchLayer(StateMachine& machine) {
    machine.Triggers({"Hit"});
    AnimatorLayer& layer = machine.AddLayer();
    layer.Additive = true;
    // An empty state on an additive layer adds nothing, so the other layers show unchanged until a
    // hit.
    layer.Add("Steady").To("Flinch").When("Hit").Fade(0);
    AnimatorState& flinch = layer.Add("Flinch", Clips::Flinch());
    // A new hit can restart the jolt from its middle on, without waiting for the end.
    flinch.To("Flinch").When("Hit").After(0.5f).Fade(0.04f);
    flinch.To("Steady").After(1).Fade(0);
}

}  // namespace game::content
