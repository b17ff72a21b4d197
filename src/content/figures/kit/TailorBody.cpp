/*
 * Models a figure's trunk, limbs, hands, feet and much of what it wears, mostly by lofting stacks
 * of eight-sided rings. The profile functions scale those rings by the build, and clothes and gear
 * are cut from or measured against the same profiles, so they keep fitting when the build changes.
 * Bones and paint are state on the shared mesh builder: a method picks the bones first, then the
 * paint, then adds shapes, and a choice holds for the shapes after it until replaced. Limbs are
 * written once for the right side and mirrored.
 */
#include "content/figures/kit/Tailor.h"

namespace game::content {
namespace {

using Bone = HumanBone;

constexpr float LegX = 0.095f;
// The elbow and knee heights are both the ring where two limb profiles meet and the centre of the
// hinge that bends them, so they have to match the skeleton's joints.
constexpr float ElbowY = 1.17f;
constexpr float KneeY = 0.51f;

constexpr Color Leather = Palette::Leather.Shaded(0.5f);

}  // namespace

// Blends linearly between the two rings around `y`. The profile needs at least two rings, in
// rising order with no two neighbours at one height, since their gap divides. Tilt is not carried
// over.
Tailor::Ring Tailor::RingAt(const Profile& profile, float y) {
    size_t above = 1;
    while (above + 1 < profile.size() && profile[above].Y < y) ++above;
    const Ring &a = profile[above - 1], &b = profile[above];
    // The clamp gives a height beyond either end the size of the end ring: the forearm starts at
    // 0.915, so asking for 0.91 returns the wrist's size at 0.91.
    const float t = std::clamp((y - a.Y) / (b.Y - a.Y), 0.0f, 1.0f);
    return {y, glm::mix(a.Width, b.Width, t), glm::mix(a.Depth, b.Depth, t), glm::mix(a.Z, b.Z, t)};
}

// Both ends are cut exactly at the heights asked for, and the strict comparisons keep a ring
// already there from appearing twice. The upper arm from 1.29 to 1.497 gives rings at 1.29, 1.43,
// 1.475 and 1.497. `grown` adds metres to the half sizes and leaves heights alone.
Tailor::Profile Tailor::Slice(const Profile& profile, float bottom, float top, float grown) {
    Profile slice{RingAt(profile, bottom).Grown(grown)};
    for (const Ring& ring : profile) {
        if (ring.Y > bottom && ring.Y < top) slice.push_back(ring.Grown(grown));
    }
    slice.push_back(RingAt(profile, top).Grown(grown));
    return slice;
}

MeshBuilder& Tailor::Paint(Color color) {
    // Gloss is set anew with each colour, so a shape that wants its own, like the gold chain, has
    // to call Gloss after Paint.
    return mesh.Paint(color).Gloss(look.Build.Machine ? 0.35f : 0);
}

// `flat` is the share of each half size that stays straight before the corner is cut: roundness
// 0.42 leaves 0.58. Machines ignore roundness and get a boxier 0.76.
void Tailor::Column(const Profile& profile, float x, bool closed, float roundness) {
    const float flat = look.Build.Machine ? 0.76f : 1 - roundness;
    std::vector<MeshBuilder::Loop> loops;
    for (const Ring& ring : profile) {
        MeshBuilder::Loop& loop = loops.emplace_back();
        // Corners run from the front round the right side to the back and the left, in the same
        // order for every ring, so that the loft joins like to like. Tilt moves front and back in
        // opposite directions: a depth of 0.076 at -0.35 drops the front by 2.7 cm and raises the
        // back as much.
        for (const Vec2 corner : {Vec2(flat, 1), Vec2(1, flat), Vec2(1, -flat), Vec2(flat, -1), Vec2(-flat, -1),
                                  Vec2(-1, -flat), Vec2(-1, flat), Vec2(-flat, 1)}) {
            loop.emplace_back(x + corner.x * ring.Width, ring.Y + corner.y * ring.Depth * ring.Tilt,
                              ring.Z + corner.y * ring.Depth);
        }
    }
    mesh.Loft(std::move(loops), closed);
}

int Tailor::IndexOf(HumanBone bone) const {
    // Centre bones pass through here on the left side as well, as in the skirt's hinge from the
    // hips, so Opposite has to give those back unchanged.
    return static_cast<int>(onLeft ? Skeleton::Opposite(bone) : bone);
}

void Tailor::Follow(HumanBone bone) {
    mesh.Bone(IndexOf(bone));
}

void Tailor::Hinge(HumanBone upper, HumanBone lower, float y, float reach) {
    // The first point belongs wholly to `upper` and the second to `lower`. An elbow at 1.17 with a
    // reach of 0.05 blends from 1.22 down to 1.12.
    mesh.Bones(IndexOf(upper), IndexOf(lower), {0, y + reach, 0}, {0, y - reach, 0});
}

void Tailor::FollowTrunk() {
    Hinge(Bone::UpperChest, Bone::Hips, 1.21f, 0.17f);
}

void Tailor::BothSides(const std::function<void()>& add) {
    mesh.Mirrored([&] {
        add();
        // Flipping after each of the two passes makes the first one right and the second left, and
        // leaves the flag as it was for whatever follows.
        onLeft = !onLeft;
    });
}

// Takes its rows from the trunk's own rings, so the cloth bends where the body does. Between the
// two spans the edges run straight: the tie's half width goes from 0.024 at 1.29 to 0.011 at 1.54,
// so it is about 0.02 at the ring at 1.37. `bottom` has to be below `top`, as their distance
// divides.
void Tailor::Patch(Span bottom, Span top, float lift, Facing facing) {
    const Profile rows = Slice(Trunk(), bottom.Y, top.Y, lift);
    const float side = facing == Facing::Front ? 1.0f : -1.0f;
    const auto edge = [&](const Ring& row, float Span::*end) {
        // For the back both x and z change sign, which is a half turn and not a reflection, so the
        // same corner order still faces outwards. Depth is that of the trunk's flat middle, so a
        // span reaching past it would stand off the cut corners.
        return Vec3(side * glm::mix(bottom.*end, top.*end, (row.Y - bottom.Y) / (top.Y - bottom.Y)), row.Y,
                    row.Z + side * row.Depth);
    };
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        mesh.Quad(edge(rows[i], &Span::To), edge(rows[i + 1], &Span::To), edge(rows[i + 1], &Span::From),
                  edge(rows[i], &Span::From));
    }
}

float Tailor::ArmX() const {
    // Feminine is tested before Machine and wins if both are set. Trunk derives its shoulder width
    // from this, so arms and trunk move together.
    return look.Build.Feminine ? 0.188f : look.Build.Machine ? 0.25f : 0.212f;
}

Tailor::Profile Tailor::Trunk() const {
    const Physique& build = look.Build;
    // Only a waist above 1 makes a belly: 1.5 pushes the ring at 1.13 forward by 4.5 cm and the
    // one above by 0.7 of that.
    const float belly = std::max(build.Waist - 1, 0.0f) * 0.09f;
    // Past 1.25 a bigger chest grows wider but no deeper.
    const float depth = std::min(build.Chest, 1.25f);
    // Added to both depth and Z at chest height, so the front comes forward by twice this while
    // the back stays where it is.
    const float bust = build.Feminine ? 0.016f : 0;
    const float shoulders = ArmX() - 0.004f;
    return {{1.0f, 0.16f * build.Hips, 0.11f * build.Hips, 0},
            {1.13f, 0.148f * build.Waist, 0.104f * build.Waist, 0.004f + belly},
            {1.26f, 0.084f * (build.Chest + build.Waist), 0.058f * (build.Chest + build.Waist), 0.006f + belly * 0.7f},
            {1.37f, 0.186f * build.Chest, 0.126f * depth + bust, 0.008f + bust},
            {1.49f, shoulders, (build.Machine ? 0.12f : 0.096f) * depth, -0.004f},
            {1.555f, 0.078f, 0.062f, -0.012f}};
}

// Reaches up to 1.03 while the trunk starts at 1.0, and down past the tops of the thighs, so the
// parts overlap and no gap opens at the waist or hips.
Tailor::Profile Tailor::Pelvis() const {
    const float size = look.Build.Hips;
    return {
        {0.83f, 0.1f, 0.07f}, {0.92f, 0.168f * size, 0.114f * size, -0.006f}, {1.03f, 0.152f * size, 0.103f * size}};
}

Tailor::Profile Tailor::UpperArm() const {
    const float r = look.Build.Limbs;
    return {{ElbowY, 0.047f * r, 0.05f * r},
            {1.22f, 0.048f * r, 0.053f * r},
            {1.43f, 0.064f * r, 0.068f * r},
            {1.475f, 0.054f * r, 0.061f * r},
            {1.497f, 0.026f * r, 0.036f * r}};
}

Tailor::Profile Tailor::Forearm() const {
    const float r = look.Build.Limbs;
    // The last ring is the upper arm's first, so the two halves meet without a step for any build.
    // Shin borrows the thigh's knee ring in the same way, and both rely on profiles running
    // upwards.
    return {{0.915f, 0.032f * r, 0.036f * r}, {1.11f, 0.049f * r, 0.053f * r}, UpperArm().front()};
}

Tailor::Profile Tailor::Thigh() const {
    // The thigh has to suit both the knee and the pelvis, so it takes the mean: limbs of 1 and
    // hips of 1.2 give 1.1.
    const float r = glm::mix(look.Build.Limbs, look.Build.Hips, 0.5f);
    return {{KneeY, 0.062f * r, 0.068f * r, 0.004f},
            {0.57f, 0.066f * r, 0.072f * r, 0.004f},
            {0.86f, 0.088f * r, 0.1f * r},
            {0.98f, 0.058f * r, 0.07f * r}};
}

Tailor::Profile Tailor::Shin() const {
    const float r = look.Build.Limbs;
    const float ankle = look.Legs == Legwear::Trousers && !look.Build.Feminine ? 0.052f : 0.038f;
    return {{0.09f, ankle * r, (ankle + 0.005f) * r}, {0.42f, 0.064f * r, 0.072f * r, -0.008f}, Thigh().front()};
}

void Tailor::Body() {
    FollowTrunk();
    Paint(look.Top);
    Column(Trunk(), 0, true, 0.42f);
    Collar();
    if (look.Has(Gear::Stripe)) {
        Paint(look.Accent);
        // Uses the trunk's own roundness; another value would sink the band's corners into the
        // shirt or leave them sticking out.
        Column(Slice(Trunk(), 1.29f, 1.36f, 0.003f), 0, false, 0.42f);
    }
    if (look.Has(Gear::Tie)) {
        Paint(look.Accent);
        // The first patch is the pointed tip, the second narrows up to the knot. A lift of 0.009
        // keeps the tie above the shirt front, which lies at 0.0065 under lapels.
        Patch({1.25f, 0, 0}, {1.29f, -0.024f, 0.024f}, 0.009f);
        Patch({1.29f, -0.024f, 0.024f}, {1.54f, -0.011f, 0.011f}, 0.009f);
    }
    if (look.Has(Gear::Chevrons)) {
        Chevrons(Facing::Front);
        Chevrons(Facing::Back);
    }
}

void Tailor::Collar() {
    const auto collarBand = [&](Color color) {
        Paint(color);
        Column({{1.53f, 0.088f, 0.076f, -0.008f, -0.35f}, {1.575f, 0.07f, 0.066f, -0.01f, -0.35f}});
    };
    switch (look.Neck) {
        case Neckline::Crew:
            if (look.Build.Machine || look.Has(Gear::Scarf)) break;
            Paint(look.Skin);
            Patch({1.48f, -0.015f, 0.015f}, {1.555f, -0.045f, 0.045f});
            break;
        case Neckline::Collar:
            collarBand(look.Top.Shaded(1.2f));
            Paint(look.Top.Shaded(0.72f));
            Patch({1.0f, -0.007f, 0.007f}, {1.53f, -0.007f, 0.007f});
            break;
        case Neckline::Open:
            collarBand(look.Top.Shaded(0.8f));
            Paint(look.Under);
            Patch({1.0f, -0.052f, 0.052f}, {1.55f, -0.04f, 0.04f});
            break;
        case Neckline::Lapels:
            collarBand(look.Under);
            Paint(look.Top.Shaded(0.68f));
            // The shirt's narrower V starts higher and lies 2.5 mm further out, so the lapels show
            // as a strip on either side, about 5 cm wide at 1.49.
            Patch({1.15f, 0, 0}, {1.49f, -0.098f, 0.098f});
            Paint(look.Under);
            Patch({1.22f, 0, 0}, {1.54f, -0.058f, 0.058f}, 0.0065f);
            break;
        case Neckline::Hood:
            Paint(look.Top.Shaded(0.82f)).Ellipsoid({0, 1.55f, -0.07f}, {0.135f, 0.075f, 0.115f}, 6);
            Patch({1.05f, -0.08f, 0.08f}, {1.18f, -0.055f, 0.055f});
            break;
    }
}

/// The hero's sign: two arrowheads, rising.
void Tailor::Chevrons(Facing facing) {
    const auto chevron = [&](float y, float halfWidth, float thickness) {
        // Each arm of the arrowhead is a slanted band and a triangle that closes the tip, and both
        // climb 0.9 m per metre inwards so that the outer edge stays straight. With a half width
        // of 0.125 and thickness of 0.06, a chevron at 1.33 has its band end at 1.3885 and its tip
        // at 1.4425.
        const float rise = halfWidth * 0.9f;
        mesh.Mirrored([&] {
            Patch({y, halfWidth - thickness, halfWidth}, {y + rise - thickness * 0.9f, 0, thickness}, 0.011f, facing);
            Patch({y + rise - thickness * 0.9f, 0, thickness}, {y + rise, 0, 0}, 0.011f, facing);
        });
    };
    Paint(look.Under);
    chevron(1.33f, 0.125f, 0.06f);
    Paint(look.Lamps).Glow(look.Lamps.Shaded(0.7f));
    chevron(1.26f, 0.095f, 0.04f);
}

void Tailor::Arms() {
    BothSides([&] {
        // Forearms sets the very same hinge, so the rings the two share at the elbow move as one
        // when the arm bends.
        Hinge(Bone::RightUpperArm, Bone::RightLowerArm, ElbowY, 0.05f);
        const Profile arm = UpperArm();
        Paint(look.Arms == Sleeves::Long ? look.Top : look.Skin);
        // Under a short sleeve the skin stops at 1.3, 1 cm inside the sleeve that starts at 1.29
        // and is 7 mm thicker.
        Column(look.Arms == Sleeves::Short ? Slice(arm, ElbowY, 1.3f) : arm, ArmX());
        if (look.Arms == Sleeves::Short) {
            Paint(look.Top);
            Column(Slice(arm, 1.29f, 1.497f, 0.007f), ArmX());
        }
        if (look.Has(Gear::Pauldrons)) {
            const float r = look.Build.Limbs * (look.Build.Machine ? 1.3f : 1);
            Paint(look.Under);
            // The squared terms make large shoulder plates stand out more than in proportion: at r
            // 1.3 the top rises 6.8 cm above the ring below instead of 5.2.
            Column({{1.405f, 0.072f * r, 0.078f * r},
                    {1.49f, 0.07f * r, 0.078f * r},
                    {1.49f + 0.04f * r * r, 0.036f * r, 0.046f * r}},
                   ArmX() + 0.008f * r * r);
        }
    });
}

void Tailor::Forearms() {
    BothSides([&] {
        Hinge(Bone::RightUpperArm, Bone::RightLowerArm, ElbowY, 0.05f);
        const Profile arm = Forearm();
        Paint(look.Arms == Sleeves::Long ? look.Top : look.Skin);
        Column(arm, ArmX());
        if (look.Has(Gear::Gauntlets)) {
            Paint(look.Under);
            Column({RingAt(arm, 0.92f).Grown(0.007f), RingAt(arm, 1.09f).Grown(look.Build.Machine ? 0.035f : 0.012f)},
                   ArmX());
            Paint(look.Accent)
                .Taper({ArmX() + arm[0].Width, 0.95f, -0.01f}, {0.02f, 0.04f},
                       {ArmX() + arm[1].Width + 0.03f, 1.14f, -0.03f}, {0.008f, 0.02f});
        } else if (look.Neck == Neckline::Lapels) {
            // Shirt cuffs peep out only where no gauntlet covers the wrist. The band begins just
            // below the forearm's end.
            Paint(look.Under);
            Column(Slice(arm, 0.91f, 0.935f, 0.003f), ArmX(), false);
        }
    });
}

/// A loose fist, so that it suits walking, punching and holding alike.
void Tailor::Hands() {
    BothSides([&] {
        Follow(Bone::RightHand);
        // The origin moves to the wrist, so heights below are negative and the size grows from
        // there. Hands follow the limbs by four fifths: limbs of 1.5 make them 1.4 times as large.
        mesh.Move({ArmX(), 0.91f, 0}).Scale(Vec3(glm::mix(1.0f, look.Build.Limbs, 0.8f)));
        const Color color = look.Gloves.value_or(look.Skin);
        Paint(color);
        Column({{-0.115f, 0.026f, 0.04f, 0.002f}, {-0.08f, 0.032f, 0.052f, 0.002f}, {0.012f, 0.024f, 0.032f}}, 0, true,
               0.35f);
        Paint(color.Shaded(0.93f)).Box({-0.026f, -0.09f, 0}, {0.03f, 0.046f, 0.082f});
        mesh.Beam({-0.008f, -0.02f, 0.028f}, {-0.03f, -0.082f, 0.056f}, {0.026f, 0.026f});
    });
}

void Tailor::Thighs() {
    Follow(Bone::Hips);
    // Under coat tails the pelvis takes the coat's colour, so that the coat runs on unbroken below
    // the waist.
    Paint(look.Has(Gear::CoatTails) ? look.Top : look.Bottom);
    Column(Pelvis(), 0, true, 0.42f);
    BothSides([&] {
        Hinge(Bone::RightUpperLeg, Bone::RightLowerLeg, KneeY, 0.06f);
        const Profile leg = Thigh();
        Paint(look.Legs == Legwear::Trousers ? look.Bottom : look.Skin);
        // Bare legs end at 0.66, hidden inside shorts that begin at 0.62 or a skirt that begins at
        // 0.6.
        Column(look.Legs == Legwear::Trousers ? leg : Slice(leg, KneeY, 0.66f), LegX);
        Paint(look.Bottom);
        if (look.Legs == Legwear::Shorts) Column(Slice(leg, 0.62f, 0.98f, 0.008f), LegX);
        if (look.Legs == Legwear::Skirt) {
            // Half a skirt goes with each leg; the halves overlap.
            Hinge(Bone::Hips, Bone::RightUpperLeg, 0.88f, 0.1f);
            Column({{0.6f, 0.135f, 0.135f}, {0.8f, 0.115f, 0.125f}, {1.0f, 0.075f, 0.095f}}, LegX - 0.012f, true, 0.4f);
        }
        if (look.Has(Gear::Chevrons)) {
            const float side = LegX + RingAt(leg, 0.86f).Width;
            Paint(look.Accent)
                .Beam({side - 0.002f, 0.87f, 0}, {LegX + leg[1].Width - 0.002f, 0.58f, 0.004f}, {0.012f, 0.03f});
        }
    });
}

void Tailor::Shins() {
    BothSides([&] {
        Hinge(Bone::RightUpperLeg, Bone::RightLowerLeg, KneeY, 0.06f);
        Paint(look.Legs == Legwear::Trousers ? look.Bottom : look.Skin);
        Column(Shin(), LegX);
        if (look.Has(Gear::KneePads)) {
            // The pad leaves the knee's hinge for the shin alone, so it stays rigid when the leg
            // bends.
            Follow(Bone::RightLowerLeg);
            const Ring knee = Shin().back();
            Paint(look.Under)
                .Taper({LegX, 0.43f, knee.Depth - 0.005f}, {knee.Width, 0.03f}, {LegX, 0.55f, knee.Depth + 0.006f},
                       {knee.Width * 1.5f, 0.045f});
        }
    });
}

void Tailor::Feet() {
    BothSides([&] {
        // This blend runs along the foot instead of up it: all foot up to z 0.11, all toes from
        // 0.16, so the shoe creases at the ball.
        mesh.Bones(IndexOf(Bone::RightFoot), IndexOf(Bone::RightToes), {0, 0, 0.11f}, {0, 0, 0.16f});
        if (look.Build.Feminine) mesh.Scale({1, 0.9f, 0.85f});
        // People's feet widen by only 0.6 of what their limbs do, machines' by all of it: limbs of
        // 1.5 give half widths of 0.068 and 0.078.
        const float w = 0.052f * glm::mix(1.0f, look.Build.Limbs, look.Build.Machine ? 1.0f : 0.6f);
        const auto section = [&](float z, float width, float bottom, float top) {
            return MeshBuilder::Loop{{LegX - width, bottom, z},
                                     {LegX - width, glm::mix(bottom, top, 0.55f), z},
                                     {LegX - width * 0.55f, top, z},
                                     {LegX + width * 0.55f, top, z},
                                     {LegX + width, glm::mix(bottom, top, 0.55f), z},
                                     {LegX + width, bottom, z}};
        };
        Paint(look.Shoes)
            .Loft({section(-0.072f, w * 0.8f, 0.02f, 0.115f), section(0.035f, w, 0.02f, 0.13f),
                   section(0.125f, w * 1.05f, 0.02f, 0.078f), section(0.205f, w * 0.7f, 0.02f, 0.055f)});
        const auto sole = [&](float z, float width) {
            return MeshBuilder::Loop{
                {LegX - width, 0, z}, {LegX - width, 0.022f, z}, {LegX + width, 0.022f, z}, {LegX + width, 0, z}};
        };
        // Shoes whose colour channels add up to more than 0.9 get white soles unless they are
        // boots; darker ones get rubber.
        const bool sporty = look.Shoes.r + look.Shoes.g + look.Shoes.b > 0.9f && !look.Has(Gear::Boots);
        Paint(sporty ? Palette::White : Palette::Rubber)
            .Loft({sole(-0.077f, w * 0.88f), sole(0.125f, w * 1.12f), sole(0.212f, w * 0.76f)});
    });
}

void Tailor::OuterFeet() {
    // The side fins and shin wheels below are fixed to the boot's top ring, so they appear only
    // together with boots.
    if (!look.Has(Gear::Boots)) return;
    BothSides([&] {
        Follow(Bone::RightLowerLeg);
        const Profile shin = Shin();
        const float flare = look.Build.Machine ? 0.04f : 0.011f;
        Ring top = RingAt(shin, 0.34f).Grown(flare);
        // RingAt leaves Tilt at 0, so it is set here; the shaft then rises at the front and dips
        // at the back.
        top.Tilt = 0.3f;
        Paint(look.Shoes);
        Column({RingAt(shin, 0.08f).Grown(flare * 0.6f), top}, LegX);
        if (look.Has(Gear::Chevrons)) {
            Paint(look.Accent)
                .Taper({LegX + top.Width - 0.008f, 0.16f, -0.01f}, {0.02f, 0.05f},
                       {LegX + top.Width + 0.022f, 0.38f, -0.075f}, {0.008f, 0.02f});
        }
        if (look.Has(Gear::Wheels)) {
            Paint(Palette::Rubber)
                .Cylinder({LegX + top.Width, 0.24f, -0.02f}, {LegX + top.Width + 0.06f, 0.24f, -0.02f}, 0.105f, 0.105f,
                          8);
        }
    });
}

// The order matters, because BeltGear leaves the hips selected, ChestGear relies on the trunk
// blend chosen before it, and BackGear and Scarf count on the upper chest.
void Tailor::OuterBody() {
    BeltGear();
    FollowTrunk();
    ChestGear();
    Follow(Bone::UpperChest);
    BackGear();
    if (look.Has(Gear::Scarf)) Scarf();
}

void Tailor::BeltGear() {
    const Ring waist = RingAt(Trunk(), 1.0f).Grown(0.008f);
    Follow(Bone::Hips);
    if (look.Has(Gear::Belt)) {
        Paint(look.Has(Gear::Chevrons) ? look.Accent : Leather);
        Column({{0.975f, waist.Width, waist.Depth}, {1.03f, waist.Width, waist.Depth + 0.003f}}, 0, true, 0.42f);
        Paint(look.Has(Gear::Chevrons) ? look.Under : Palette::Gold)
            .Box({0, 1.002f, waist.Depth}, {0.06f, 0.05f, 0.02f});
    }
    if (look.Has(Gear::Pouches)) {
        Paint(Leather)
            .Box({waist.Width + 0.02f, 0.93f, -0.02f}, {0.045f, 0.17f, 0.08f})
            .Box({-waist.Width - 0.01f, 0.98f, -0.03f}, {0.05f, 0.09f, 0.08f});
    }
    // Anything added below this line would be seen only with coat tails.
    if (!look.Has(Gear::CoatTails)) return;
    BothSides([&] {
        Hinge(Bone::Hips, Bone::RightUpperLeg, 0.88f, 0.12f);
        Paint(look.Top);
        // Each half is centred 9 cm off the middle but 12.5 cm wide to either side at the hem, so
        // with hips of 1 the halves overlap by 7 cm and the coat stays closed at rest.
        Column({{0.56f, 0.125f * look.Build.Hips, 0.125f * look.Build.Hips, -0.012f},
                {0.85f, 0.11f * look.Build.Hips, waist.Depth + 0.01f, -0.01f},
                {1.02f, waist.Width * 0.48f, waist.Depth * 0.92f}},
               LegX - 0.005f, true, 0.35f);
    });
}

void Tailor::ChestGear() {
    const Ring chest = RingAt(Trunk(), 1.37f);
    if (look.Has(Gear::Vest)) {
        Paint(look.Accent);
        Column(Slice(Trunk(), 1.06f, 1.44f, 0.018f), 0, true, 0.42f);
        mesh.Mirrored([&] {
            mesh.Taper({0.105f, 1.43f, 0.002f}, {0.06f, chest.Depth * 2.1f}, {0.115f, 1.55f, -0.008f}, {0.055f, 0.12f});
        });
        const Ring ribs = RingAt(Trunk(), 1.19f);
        Paint(look.Accent.Shaded(0.7f));
        mesh.Mirrored([&] { mesh.Box({0.05f, 1.19f, ribs.Z + ribs.Depth + 0.03f}, {0.075f, 0.11f, 0.04f}); });
    }
    if (look.Has(Gear::Overalls)) {
        Paint(look.Bottom);
        // The layers lie at 5, 7 and 8 mm for waistband, bib and straps, so each shows over the
        // one before.
        Column(Slice(Trunk(), 1.0f, 1.15f, 0.005f), 0, false, 0.42f);
        Patch({1.14f, -0.085f, 0.085f}, {1.36f, -0.085f, 0.085f}, 0.007f);
        for (const Facing facing : {Facing::Front, Facing::Back}) {
            mesh.Mirrored([&] { Patch({1.14f, 0.035f, 0.07f}, {1.52f, 0.06f, 0.095f}, 0.008f, facing); });
        }
    }
    if (look.Has(Gear::Chain)) {
        Paint(Palette::Gold).Gloss(0.6f);
        mesh.Mirrored([&] { Patch({1.37f, 0, 0.016f}, {1.53f, 0.055f, 0.071f}, 0.011f); });
        mesh.Box({0, 1.35f, chest.Z + chest.Depth + 0.008f}, {0.045f, 0.05f, 0.014f});
    }
    if (look.Has(Gear::Badge)) {
        // The 0.018 is the vest's own thickness and has to change along with it, or the badge
        // sinks in or floats.
        const float front = chest.Z + chest.Depth + (look.Has(Gear::Vest) ? 0.018f : 0);
        Paint(Palette::Gold)
            .Gloss(0.6f)
            .Taper({-0.075f, 1.35f, front}, {0.015f, 0.012f}, {-0.075f, 1.405f, front - 0.004f}, {0.05f, 0.016f});
    }
}

void Tailor::BackGear() {
    const Ring chest = RingAt(Trunk(), 1.37f);
    const float back = chest.Z - chest.Depth;
    if (look.Has(Gear::Backpack)) {
        Paint(look.Accent).BevelBox({0, 1.29f, back - 0.07f}, {0.27f, 0.36f, 0.17f}, 0.04f);
        // The straps lie on the trunk and have to bend with it, unlike the rigid pack. The upper
        // chest is chosen again afterwards for the scabbard, the wheels and the scarf.
        FollowTrunk();
        mesh.Mirrored([&] { Patch({1.24f, 0.07f, 0.1f}, {1.52f, 0.065f, 0.1f}, 0.009f); });
        Follow(Bone::UpperChest);
    }
    if (look.Has(Gear::Scabbard)) {
        Paint(Leather).Beam({-0.22f, 0.92f, back - 0.025f}, {0.17f, 1.58f, back - 0.025f}, {0.04f, 0.03f});
        Paint(look.Accent).Beam({0.17f, 1.58f, back - 0.025f}, {0.29f, 1.78f, back - 0.025f}, {0.032f, 0.028f});
    }
    if (look.Has(Gear::Wheels)) {
        mesh.Mirrored([&] {
            Paint(Palette::Rubber)
                .Cylinder({0.13f, 1.56f, back - 0.04f}, {0.22f, 1.58f, back - 0.04f}, 0.135f, 0.135f, 8);
            Paint(look.Top).Taper({0.2f, 1.2f, back - 0.05f}, {0.1f, 0.03f}, {0.42f, 1.74f, back - 0.13f},
                                  {0.2f, 0.02f});
            Paint(look.Lamps).Glow(look.Lamps).Box({0.11f, 1.36f, chest.Z + chest.Depth}, {0.07f, 0.04f, 0.02f});
        });
        Paint(Palette::Rubber).Box({0, 1.34f, chest.Z + chest.Depth - 0.01f}, {0.12f, 0.1f, 0.04f});
    }
}

void Tailor::Scarf() {
    Paint(look.Accent);
    // The negative tilt hangs the scarf lower in front, by about 3 cm at the bottom ring, and
    // eases off towards the top.
    Column({{1.515f, 0.112f, 0.105f, 0.002f, -0.3f},
            {1.565f, 0.112f, 0.108f, 0, -0.25f},
            {1.605f, 0.08f, 0.08f, -0.004f, -0.15f}});
}

}  // namespace game::content
