/*
 * Builds a figure's head from stacked rings, tapers and flat panels, with proportions and colours
 * taken from `look`. Head draws the neck, then the skull, ears, hair and hat inside OnHead. Face
 * is a separate entry that draws eyes, mouth and whiskers inside OnHead too, so both halves get
 * the same scaling and stay aligned. Machine heads branch off early in both. Heights are absolute,
 * measured on the unscaled resting body, and helpers that set no colour draw in whatever their
 * caller painted last.
 */
#include "content/figures/kit/Tailor.h"

namespace game::content {
namespace {

// The front of the skull: in Head's rings at 1.7 and 1.785, depth and forward shift add up to it,
// 0.105 + 0.008 and 0.11 + 0.003. If those rings change this must follow, or the features sink
// into the skin or float before it.
constexpr float FaceZ = 0.113f;
constexpr float EyeY = 1.738f;
constexpr float HeadRoundness = 0.36f;
constexpr Vec3 Ahead(0, 0, 1);

constexpr Color Ink = Palette::Black.Shaded(0.6f);

}  // namespace

/// Heads are drawn a little large, so that faces read from across the street.
void Tailor::OnHead(const std::function<void()>& add) {
    const Vec3 pivot = Skeleton::Rest(HumanBone::Head);
    Follow(HumanBone::Head);
    // Read from right to left: the joint is brought to the origin, the head is scaled there, then
    // put back 0.012 lower. Scaled about the feet instead, a factor of 1.08 would lift a point at
    // height 1.7 by 0.136.
    mesh.Push().Move(pivot + Vec3(0, -0.012f, 0)).Scale(Vec3(look.Build.Feminine ? 1.04f : 1.08f)).Move(-pivot);
    add();
    mesh.Pop();
}

void Tailor::Head() {
    Hinge(HumanBone::Head, HumanBone::UpperChest, 1.58f, 0.06f);
    // Three tenths of the thickness are fixed and seven tenths follow the limbs, so the neck
    // varies less than they do: limbs of 1.5 give 0.05 * 1.35 = 0.0675.
    const float neck = 0.05f * glm::mix(1.0f, look.Build.Limbs, 0.7f);
    Paint(look.Skin.Shaded(0.9f));
    // Stays outside OnHead, so the neck keeps its size when the head is enlarged. It runs up to
    // 1.66, past the chin ring at 1.6, which hides the joint.
    Column({{1.52f, neck * 1.1f, neck * 1.1f, -0.01f}, {1.66f, neck, neck, -0.005f}}, 0, false);

    OnHead([&] {
        // Leaves only the lambda, so OnHead still pops its transform. A machine gets no ears, hair
        // or hat.
        if (look.Build.Machine) return MachineHead();
        const float jaw = look.Build.Feminine ? 0.85f : 1;
        Paint(look.Skin);
        // From chin to top. The forward shift shrinks from 0.048 to nothing, which pushes the chin
        // out under the face. `jaw` narrows just the two lowest rings, so the cheeks and skull
        // above fit the same hair and hats for everyone.
        Column({{1.6f, 0.046f * jaw, 0.05f, 0.048f},
                {1.638f, 0.078f * jaw, 0.086f, 0.021f},
                {1.7f, 0.092f, 0.105f, 0.008f},
                {1.785f, 0.096f, 0.11f, 0.003f},
                {1.835f, 0.084f, 0.095f},
                {1.862f, 0.05f, 0.06f}},
               0, true, HeadRoundness);
        Paint(look.Skin.Shaded(0.94f));
        mesh.Mirrored([&] {
            mesh.Taper({0.095f, 1.695f, 0.005f}, {0.012f, 0.018f}, {0.102f, 1.745f, -0.002f}, {0.018f, 0.032f});
        });
        Hair();
        Hat();
    });
}

void Tailor::MachineHead() {
    Paint(look.Top);
    Column({{1.62f, 0.06f, 0.07f, 0.02f},
            {1.7f, 0.1f, 0.105f, 0.005f},
            {1.8f, 0.105f, 0.11f},
            {1.84f, 0.07f, 0.08f, -0.01f}});
    Paint(look.Accent).Taper({0, 1.79f, 0.02f}, {0.04f, 0.2f}, {0, 1.89f, -0.04f}, {0.015f, 0.14f});
    mesh.Mirrored([&] {
        Paint(look.Under).Taper({0.11f, 1.68f, 0}, {0.035f, 0.08f}, {0.135f, 1.93f, -0.06f}, {0.008f, 0.015f});
    });
}

// Draws in the current paint, so Hair sets the colour first. `volume` swells the cap and also
// raises its top: 0.008 widens the middle ring from 0.1 to 0.108 and lifts the top from 1.878 to
// 1.886.
void Tailor::HairCap(float volume) {
    const bool underHat = look.Hat != Headwear::None && look.Hat != Headwear::Headband;
    // Under a hat the hair is just a ring round the head that ends at 1.815 and ignores `volume`.
    // At 0.099 by 0.112 it stays inside Crown's lowest ring of 0.106 by 0.122. A headband covers
    // no hair, so it keeps the full cap.
    if (underHat)
        return Column({{1.745f, 0.099f, 0.112f, -0.005f, 0.56f}, {1.815f, 0.099f, 0.11f, -0.004f}}, 0, false,
                      HeadRoundness);
    Column({{1.748f, 0.1f, 0.115f, -0.003f, 0.56f},
            {1.83f, 0.1f + volume, 0.117f + volume, -0.004f, 0.14f},
            {1.878f + volume, 0.066f + volume, 0.08f + volume, -0.004f, 0.05f}},
           0, true, HeadRoundness);
}

void Tailor::Hair() {
    Paint(look.HairColor);
    // Hair down the back and sides. Depth plus shift puts the front of its rings at -0.013, 0.04
    // and 0.067, well behind FaceZ, so the face stays free. `downTo` has to be below the next ring
    // at 1.7.
    const auto hang = [&](float downTo) {
        Column({{downTo, 0.1f, 0.055f, -0.068f}, {1.7f, 0.117f, 0.085f, -0.045f}, {1.82f, 0.108f, 0.095f, -0.028f}});
    };
    const auto spike = [&](Vec3 from, Vec3 to, float radius) { mesh.Cylinder(from, to, radius, 0, 4); };
    switch (look.Hair) {
        case HairStyle::Bald: break;
        case HairStyle::Cropped: HairCap(0); break;
        case HairStyle::Quiff:
            HairCap(0.004f);
            mesh.Taper({0.005f, 1.815f, 0.06f}, {0.14f, 0.115f}, {0.015f, 1.905f, 0.075f}, {0.095f, 0.125f});
            break;
        case HairStyle::Windswept:
            HairCap(0.005f);
            spike({0, 1.83f, 0.075f}, {0.01f, 1.965f, 0.02f}, 0.055f);
            spike({0, 1.855f, 0}, {-0.01f, 1.955f, -0.13f}, 0.06f);
            spike({0, 1.82f, -0.06f}, {0, 1.865f, -0.21f}, 0.06f);
            mesh.Mirrored([&] {
                spike({0.055f, 1.83f, 0.045f}, {0.095f, 1.93f, -0.06f}, 0.048f);
                spike({0.065f, 1.8f, -0.03f}, {0.115f, 1.85f, -0.17f}, 0.046f);
            });
            break;
        case HairStyle::Curls:
            HairCap(0);
            mesh.Ellipsoid({0, 1.845f, -0.03f}, {0.145f, 0.115f, 0.145f}, 8);
            break;
        case HairStyle::Mohawk:
            // Spikes fan out from a centre at height 1.76, from 35 degrees towards the face to
            // -92, almost straight back. Each starts 0.09 out, near the scalp, and ends 0.22 out.
            // There is no HairCap here, so the sides stay bare.
            for (const float pitch : {35.0f, 5.0f, -28.0f, -60.0f, -92.0f}) {
                const Vec3 out = Euler({pitch, 0, 0}) * Vec3(0, 1, 0);
                spike(Vec3(0, 1.76f, 0) + out * 0.09f, Vec3(0, 1.76f, 0) + out * 0.22f, 0.036f);
            }
            break;
        case HairStyle::Bob:
        case HairStyle::Long:
            HairCap(0.008f);
            hang(look.Hair == HairStyle::Bob ? 1.63f : 1.5f);
            break;
        case HairStyle::Ponytail:
            HairCap(0.004f);
            // The tie widens from 0.02 to 0.045, and the tail starts at that same thickness
            // slightly above the tie's end, so the two overlap without a gap.
            mesh.Cylinder({0, 1.82f, -0.1f}, {0, 1.77f, -0.17f}, 0.02f, 0.045f, 5)
                .Cylinder({0, 1.79f, -0.165f}, {0, 1.56f, -0.17f}, 0.045f, 0.01f, 5);
            break;
        case HairStyle::Bun:
            HairCap(0.002f);
            mesh.Ellipsoid({0, 1.885f, -0.08f}, Vec3(0.052f), 6);
            break;
    }
}

// `topScale` narrows the top ring alone. A cap with brimY 1.785, height 0.1 and topScale 0.62 has
// its rings at 1.785, 1.85 and 1.885, the last 0.062 wide.
void Tailor::Crown(float brimY, float height, float topScale) {
    Column({{brimY, 0.106f, 0.122f, 0, 0.08f},
            {brimY + height * 0.65f, 0.102f, 0.117f, 0, 0.05f},
            {brimY + height, 0.1f * topScale, 0.115f * topScale}},
           0, true, HeadRoundness);
}

// `direction` is 1 for a peak over the face and -1 for one over the neck.
void Tailor::Peak(float direction) {
    mesh.Taper({0, 1.79f, direction * 0.15f}, {0.15f, 0.12f}, {0, 1.808f, direction * 0.125f}, {0.14f, 0.08f});
}

void Tailor::Hat() {
    // Wraps 0.003 outside Crown's lowest ring so that it shows. It changes the current paint, so
    // whatever should keep the hat's colour, such as a brim, has to be drawn before it.
    const auto band = [&](Color color, float y) {
        Paint(color);
        Column({{y, 0.109f, 0.125f, 0, 0.08f}, {y + 0.03f, 0.108f, 0.124f, 0, 0.08f}}, 0, false, HeadRoundness);
    };
    const auto brim = [&](float width, float depth) {
        Column({{1.785f, width, depth, 0.005f, -0.06f}, {1.812f, 0.105f, 0.12f}}, 0, true, 0.55f);
    };
    Paint(look.HatColor);
    switch (look.Hat) {
        case Headwear::None: break;
        case Headwear::Cap:
        case Headwear::BackwardsCap:
            Crown(1.785f, 0.1f, 0.62f);
            Paint(look.HatColor.Shaded(0.75f));
            Peak(look.Hat == Headwear::Cap ? 1.0f : -1.0f);
            break;
        case Headwear::PeakedCap:
            Column({{1.79f, 0.104f, 0.12f},
                    {1.83f, 0.104f, 0.12f},
                    {1.87f, 0.135f, 0.15f, 0.01f, 0.14f},
                    {1.89f, 0.11f, 0.125f, 0.005f, 0.14f}});
            Paint(Ink).Gloss(0.5f);
            Peak(1);
            Paint(Palette::Gold).Box({0, 1.845f, 0.135f}, {0.036f, 0.04f, 0.02f});
            break;
        case Headwear::Beanie:
            Crown(1.78f, 0.13f, 0.5f);
            band(look.HatColor.Shaded(0.78f), 1.775f);
            break;
        case Headwear::Fedora:
            Crown(1.8f, 0.135f, 0.7f);
            brim(0.18f, 0.2f);
            band(look.Accent, 1.81f);
            break;
        case Headwear::Stetson:
            Crown(1.8f, 0.135f, 0.72f);
            brim(0.17f, 0.215f);
            mesh.Mirrored([&] {
                mesh.Taper({0.16f, 1.792f, 0.005f}, {0.03f, 0.2f}, {0.225f, 1.85f, 0.005f}, {0.012f, 0.13f});
            });
            band(look.HatColor.Shaded(0.5f), 1.81f);
            break;
        case Headwear::Helmet:
            Column({{1.735f, 0.125f, 0.14f, -0.005f, 0.36f},
                    {1.84f, 0.116f, 0.132f, -0.003f, 0.08f},
                    {1.895f, 0.07f, 0.085f}});
            Paint(Ink).Box({0, 1.825f, 0.128f}, {0.12f, 0.035f, 0.025f});
            break;
        case Headwear::HardHat:
            Crown(1.795f, 0.11f, 0.55f);
            brim(0.128f, 0.165f);
            break;
        case Headwear::Headband:
            band(look.HatColor, 1.778f);
            mesh.Mirrored([&] { mesh.Beam({0.005f, 1.785f, -0.12f}, {0.05f, 1.66f, -0.18f}, {0.03f, 0.008f}); });
            break;
    }
}

void Tailor::Face() {
    OnHead([&] {
        if (look.Build.Machine) {
            Paint(look.Lamps).Glow(look.Lamps).Box({0, 1.75f, 0.105f}, {0.14f, 0.028f, 0.02f});
            Paint(look.Under).Taper({0, 1.62f, 0.08f}, {0.05f, 0.04f}, {0, 1.72f, 0.105f}, {0.11f, 0.045f});
            return;
        }
        // Shades and visors cover the eyes, so none are drawn behind them.
        if (look.Eyes == Eyewear::None || look.Eyes == Eyewear::Glasses) Eyes();
        Spectacles();
        Paint(look.Skin.Shaded(0.95f))
            .Taper({0, 1.688f, FaceZ + 0.004f}, {look.Build.Feminine ? 0.024f : 0.032f, 0.036f},
                   {0, 1.745f, FaceZ - 0.002f}, {0.012f, 0.008f});
        const Color lips = look.Build.Feminine ? Palette::Red.Shaded(0.75f) : look.Skin * Color{0.62f, 0.5f, 0.5f};
        // At mouth height the beard's front lies near 0.119, halfway between its rings at 0.12 and
        // 0.118. The lips would be buried at 0.111; pushed out they sit at 0.123.
        const float proud = look.Face == Whiskers::Beard || look.Face == Whiskers::Goatee ? 0.012f : 0;
        Paint(lips).Panel({0, 1.66f, FaceZ - 0.002f + proud}, {0.044f, look.Build.Feminine ? 0.013f : 0.008f}, Ahead);
        FacialHair();
        if (look.Has(Gear::FaceMask)) {
            Paint(look.Accent);
            // Runs from below the chin to 1.705, short of the eyes at 1.738, and its upper rings
            // reach 0.122 and 0.136 forward, in front of FaceZ.
            Column({{1.56f, 0.02f, 0.02f, 0.085f},
                    {1.64f, 0.088f, 0.104f, 0.018f},
                    {1.705f, 0.098f, 0.122f, 0.014f, 0.1f}},
                   0, false, HeadRoundness);
        }
    });
}

// White, pupil and brow lie 0.001, 0.002 and 0.003 in front of FaceZ. The steps keep these flat
// pieces from fighting over the same depth, and spectacles start further out still.
void Tailor::Eyes() {
    mesh.Mirrored([&] {
        Paint(Palette::White).Panel({0.037f, EyeY, FaceZ + 0.001f}, {0.034f, 0.02f}, Ahead);
        Paint(Ink).Panel({0.035f, EyeY, FaceZ + 0.002f}, {0.017f, 0.021f}, Ahead);
        const float thickness = look.Build.Feminine ? 0.006f : 0.011f;
        const float z = FaceZ + 0.003f;
        Paint(look.HairColor.Shaded(0.7f))
            .Quad({0.06f, 1.758f, z}, {0.056f, 1.76f + thickness, z}, {0.016f, 1.756f + thickness, z},
                  {0.016f, 1.755f, z});
    });
}

void Tailor::Spectacles() {
    if (look.Eyes == Eyewear::None) return;
    if (look.Eyes == Eyewear::Visor) {
        Paint(Ink);
        // The band's front reaches 0.119 at its lower edge and 0.121 at its upper one, so the
        // glowing slits at 0.123 stay visible.
        Column({{1.714f, 0.098f, 0.112f, 0.007f}, {1.772f, 0.101f, 0.116f, 0.005f}}, 0, false, HeadRoundness);
        mesh.Mirrored([&] {
            const float z = FaceZ + 0.01f;
            Paint(look.Lamps)
                .Glow(look.Lamps)
                .Quad({0.06f, 1.728f, z}, {0.066f, 1.764f, z}, {0.008f, 1.748f, z}, {0.012f, 1.726f, z});
        });
        return;
    }
    mesh.Mirrored([&] {
        Paint(Ink).Beam({0.064f, 1.752f, FaceZ + 0.006f}, {0.1f, 1.748f, 0.055f}, {0.006f, 0.008f});
        mesh.Panel({0.033f, 1.753f, FaceZ + 0.009f}, {0.066f, 0.007f}, Ahead);
        if (look.Eyes == Eyewear::Shades) {
            mesh.Gloss(0.8f).Panel({0.037f, EyeY - 0.002f, FaceZ + 0.009f}, {0.052f, 0.034f}, Ahead);
        } else {
            mesh.Panel({0.037f, 1.721f, FaceZ + 0.009f}, {0.046f, 0.005f}, Ahead);
        }
    });
}

void Tailor::FacialHair() {
    if (look.Face == Whiskers::None) return;
    // The moustache belongs to every kind of whiskers; goatee and beard add to it in the same
    // paint.
    Paint(look.HairColor)
        .Taper({0, 1.667f, FaceZ + 0.003f}, {0.074f, 0.02f}, {0, 1.686f, FaceZ + 0.003f}, {0.044f, 0.02f});
    if (look.Face == Whiskers::Goatee)
        mesh.Taper({0, 1.585f, 0.095f}, {0.03f, 0.03f}, {0, 1.655f, 0.103f}, {0.06f, 0.03f});
    if (look.Face == Whiskers::Beard) {
        Column(
            {{1.555f, 0.035f, 0.035f, 0.075f}, {1.63f, 0.086f, 0.08f, 0.04f}, {1.69f, 0.097f, 0.072f, 0.046f, -0.28f}},
            0, true, HeadRoundness);
    }
}

}  // namespace game::content
