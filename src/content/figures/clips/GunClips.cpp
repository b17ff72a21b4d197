/*
 * Builds the carry, aim, fire and reload motions from one table of gun styles. Each public
 * function hands ByGun a recipe that turns a style into a clip, and ByGun joins the results in a
 * blend over RangedWeaponType. GunHold::Body turns wrist, barrel and support into a stance, so a
 * change to a hold carries through to the motions that use it.
 */
#include "content/figures/clips/GunClips.h"

#include "content/figures/clips/Stance.h"
#include "player/body/AttackState.h"

namespace game::content::Clips {
namespace {

/// Where the hands are on a gun. The left hand's place is given in the gun's own axes, from the right wrist.
struct GunHold {
    float Twist;  ///< degrees by which the left shoulder leads
    Vec3 Wrist;
    Vec3 Barrel;  ///< Euler angles
    std::optional<Vec3> Support;

    Stance Body() const {
        const Stance body =
            Stance().Chest({4, Twist, 0}).Head({4, 0, 0}).RightHand(Wrist, 1.1f).Grip(BodySide::Right, Barrel);
        // The support offset is rotated with the barrel before it is added to the wrist, so the
        // left hand stays on the gun however it is tilted. Without a support the left arm is left
        // alone.
        return Support ? body.LeftHand(Wrist + Euler(Barrel) * *Support, 0.15f)
                             .Grip(BodySide::Left, Barrel + Vec3(-15, 35, 0))
                       : body;
    }
};

struct GunStyle {
    RangedWeaponType Type;
    GunHold Aimed;
    std::optional<GunHold> Carried;  ///< none: it hangs from an arm that swings freely
    float Kick;                      ///< m
    float Climb;                     ///< degrees
};

const std::vector<GunStyle>& Styles() {
    using enum RangedWeaponType;
    constexpr Vec3 Cupped(-0.07f, -0.03f, 0), Forestock(-0.05f, -0.01f, 0.29f), TopHandle(-0.06f, 0.14f, 0.27f);
    const GunHold twoHands{6, {0.08f, 1.46f, 0.55f}, {}, Cupped};
    const GunHold oneHand{-32, {0.16f, 1.48f, 0.7f}, {}, {}};
    const GunHold shouldered{38, {0.15f, 1.35f, 0.19f}, {}, Forestock};
    const GunHold chestHigh{36, {0.18f, 1.24f, 0.15f}, {}, Forestock};
    const GunHold onShoulder{34, {0.2f, 1.42f, 0.2f}, {}, Vec3(-0.05f, 0, 0.22f)};
    const GunHold atHip{40, {0.22f, 1.06f, 0.08f}, {}, TopHandle};
    const GunHold lowReady{0, {0.18f, 1.2f, 0.21f}, {8, -58, 0}, Forestock};
    const GunHold sloped{0, {0.22f, 1.34f, 0.22f}, {-28, 0, 0}, {}};
    const GunHold slung{0, {0.24f, 1.04f, 0.14f}, {0, -42, 0}, TopHandle};
    const GunHold atTemple{0, {0.19f, 1.58f, 0.1f}, {-65, -30, 0}, {}};
    // Built on the first call and kept, so the returned reference stays valid. A weapon type
    // without a row gets no point of its own in the blends.
    static const std::vector<GunStyle> styles{
        {Pistol, twoHands, {}, 0.04f, 12},
        {Revolver, oneHand, {}, 0.06f, 26},
        {Shotgun, chestHigh, lowReady, 0.09f, 12},
        {SemiRiffle, shouldered, lowReady, 0.05f, 5},
        {AssaultRifle, shouldered, lowReady, 0.025f, 2},
        {Launcher, chestHigh, lowReady, 0.08f, 14},
        {Lasergun, shouldered, lowReady, 0.015f, 1},
        {RocketLauncher, onShoulder, sloped, 0.08f, 6},
        {Minigun, atHip, slung, 0.015f, 1},
        {FireEyes, atTemple, {}, 0, 0},
    };
    return styles;
}

template <class Make>
Motion ByGun(Make make) {
    std::vector<Motion::Point1D> points;
    // The enum's number is the position in the blend, so a parameter equal to a type lands on that
    // gun's own clip.
    for (const GunStyle& style : Styles()) points.push_back({static_cast<float>(style.Type), make(style)});
    return Motion::Blend("RangedWeaponType", std::move(points));
}

AnimationClip Breathing(std::string name, const Stance& stance) {
    return AnimationClip(std::move(name), 2)
        .Eased()
        .Looping()
        .Key(0, stance.Solve())
        .Key(1, stance.Nudged({}, {-1, 0, 0}).Solve());
}

}  // namespace

Motion CarryGun() {
    return ByGun([](const GunStyle& style) {
        // A style without a carried hold gives an empty motion. The others solve just the arms, as
        // the gun is carried while the body does something else.
        return style.Carried ? Motion(AnimationClip("Carry", 1).Key(0, style.Carried->Body().SolveArms())) : Motion();
    });
}

Motion AimGun() {
    return ByGun([](const GunStyle& style) { return Breathing("Aim", style.Aimed.Body()); });
}

Motion FireGun() {
    return ByGun([](const GunStyle& style) {
        GunHold kicked = style.Aimed;
        // The hold is a copy, so the table keeps its values. For Pistol the wrist goes up 0.024
        // and back 0.04, the barrel tips up 12 degrees and the chest pitch drops from 4 to 1.2.
        // The supporting hand follows through Body.
        kicked.Wrist += Vec3(0, style.Climb * 0.002f, -style.Kick);
        kicked.Barrel.x -= style.Climb;
        const Pose aimed = style.Aimed.Body().Solve();
        const Pose recoil = kicked.Body().Chest({4 - style.Kick * 70, kicked.Twist, 0}).Solve();
        // The kick peaks at 0.12 s and settles by 0.75 s, back on the aimed pose it started from.
        // FireEyes has no kick or climb, so its two poses are equal and it keeps still.
        return AnimationClip("Fire", 1).Eased().Key(0, aimed).Key(0.12f, recoil).Key(0.75f, aimed);
    });
}

Motion ReloadGun() {
    return ByGun([](const GunStyle& style) {
        // Guns with a carried hold are supported 0.14 along the barrel, the others right by the
        // grip.
        const GunHold lowered{
            14, {0.15f, 1.2f, 0.27f}, {-22, -32, -15}, Vec3(-0.05f, -0.08f, style.Carried ? 0.14f : 0)};
        const Stance atGun = lowered.Body().Head({24, 0, 0});
        // Nothing to reload here, so the aimed pose breathes with the head bowed.
        if (style.Type == RangedWeaponType::FireEyes) return Breathing("Reload", style.Aimed.Body().Head({20, 0, 0}));
        const Stance atBelt = atGun.LeftHand({-0.22f, 1, 0.08f}, 0.8f);
        // The left hand rests at the belt from 0.33 to 0.46 s and is back on the gun at 0.79 s.
        // The small nudge after that marks the gun being readied before the loop starts again.
        return Loop(
            "Reload", 1.1f,
            {{0, atGun}, {0.3f, atBelt}, {0.42f, atBelt}, {0.72f, atGun}, {0.82f, atGun.Nudged({}, {-4, 0, 0})}});
    });
}

}  // namespace game::content::Clips
