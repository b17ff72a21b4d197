/*
 * Turns one `CarModel` row into the meshes of a car: the shell with and without doors, each door
 * alone, the lit brake lights, a wheel and the wreck. `MakeCarMeshes` asks a single `Coachbuilder`
 * for them in turn, and its public methods all fill the same `MeshBuilder`, so each starts by
 * emptying it. Parts are placed in the car's own coordinates, with x to the right, y up from the
 * ground and z forward. Nearly all positions derive from the `CarShape`, so that neighbouring
 * parts still meet when a row changes.
 */
#include "content/Palette.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/VehicleParts.h"

namespace game::content {
namespace {

using namespace VehicleParts;
using enum CarShape::Back;

constexpr float Shoulder = 0.13f;      // the flanks round off into the top over this width
constexpr float ShoulderDrop = 0.07f;  // and this height
constexpr float Tumblehome = 0.13f;    // how far the side windows lean in
// Thickness of a window post, from the outside inwards.
constexpr float Pillar = 0.07f;
// How far flat markings are lifted off the surface beneath. In the same plane the two would
// flicker.
constexpr float Decal = 0.006f;

/// Models one car, a group of parts at a time. What has two sides is drawn on the right and mirrored.
class Coachbuilder {
public:
    // Keeps references only, so the row must outlive the builder.
    explicit Coachbuilder(const CarModel& row) : model(row), shape(row.Shape) {}

    // Without doors the openings stay empty, for the separate meshes from `Door` to fill. Both
    // kinds come from `AddDoor`, so a shut door looks the same either way.
    MeshPtr Shell(bool withDoors) {
        Start();
        AddBody();
        AddCabin();
        AddWindows();
        AddInterior();
        AddEnds();
        AddLivery();
        AddExtras();
        if (withDoors) mesh.Mirrored([&] { AddDoor(); });
        return mesh.Build();
    }

    // Bare metal and seats: no glass, doors, lamps, bumpers, livery or extras.
    MeshPtr Wreck() {
        Start();
        AddBody();
        AddCabin();
        AddInterior();
        return mesh.Build();
    }

    // `side` is -1 for the left and 1 for the right. The mesh comes out about its hinge, ready to
    // swing.
    MeshPtr Door(float side) {
        Start();
        const Vec3 hinge = DoorHinge(shape);
        // Points are moved first and scaled after. On a car 2 m wide `hinge.x` is -0.96, so the
        // right flank at x = 1 comes to 0.04 from the hinge, and a `side` of -1 flips that to
        // -0.04.
        mesh.Scale({side, 1, 1}).Move({hinge.x, -hinge.y, -hinge.z});
        AddDoor();
        return mesh.Build();
    }

    MeshPtr BrakeLights() {
        Start();
        // The same boxes as the shell's tail lamps, 2 cm larger in each direction, so that the
        // glowing ones enclose the dark ones instead of sharing their faces.
        mesh.Paint(Palette::Taillight).Glow(Palette::Taillight).Mirrored([&] { AddTailLamp(0.02f); });
        return mesh.Build();
    }

private:
    /// A point of a side view, and where it lies on the flank.
    struct Rib {
        // Both points are (z, y). `Middle` is the outline between the shoulders.
        Vec2 Middle;
        // A rib given a single point has it on the flank as well, so that its edge runs straight
        // across the car.
        Vec2 Flank = Middle;
    };

    // Drops the last mesh along with its paint and transforms. `Door` leaves its scale and shift
    // in place, which would spoil whatever is built next.
    void Start() { mesh = {}; }

    float AxleHeight() const {
        // Squared, so that the bonnet stays flat near the windscreen and dips towards the nose. An
        // axle 60% of the way along has 36% of the drop.
        const float share = InverseLerp(shape.DoorFront(), shape.Nose(), shape.FrontAxle());
        // At least 11 cm over the arch. The flank's edge lies `ShoulderDrop` lower, which still
        // leaves 4 cm of metal above the wheel opening.
        return std::max(Lerp(shape.Belt, shape.NoseHeight, share * share), shape.WheelRadius + shape.Arch() + 0.11f);
    }
    float TailHeight() const { return shape.Style == Saloon || shape.Style == Open ? shape.Belt - 0.05f : shape.Belt; }
    float RoofEnd() const { return shape.DoorBack() - shape.RoofBack; }
    // The foot of the rear window, as `RoofEnd` is its top.
    float CabinEnd() const { return RoofEnd() - shape.BackRake; }
    // `Low` and `High` are the foot and the top of the right-hand window line at a given z. Posts,
    // glass and roof all hang on them. A car 2 m wide has them at x = 0.87 and 0.74.
    Vec3 Low(float z) const { return {half - Shoulder, shape.Belt, z}; }
    Vec3 High(float z) const { return {half - Shoulder - Tumblehome, shape.Roof - 0.04f, z}; }
    static Vec3 Across(Vec3 point) { return {-point.x, point.y, point.z}; }

    /// The part of the body between a door's edge and an end of the car, with the arch of its wheels.
    void AddBlock(float edge, float axle, float axleHeight, float end, float endHeight) {
        // 1 for the front and -1 for the back, so that one outline serves both ends.
        const float out = Sign(end);
        // A point of the upper edge. On the flank it lies lower, and `pull` draws it back from the
        // car's end to round the corner as seen from above.
        const auto top = [&](float z, float y, float pull) { return Rib{{z, y}, {z - out * pull, y - ShoulderDrop}}; };
        // Rounding is held to what the overhang leaves behind the arch, less 6 cm. With an arch of
        // 0.42, an overhang of 0.6 gives 0.12, and one of 0.7 gives the full 0.2.
        const float corner = std::min(0.2f, std::abs(end - axle) - shape.Arch() - 0.06f);
        // In order round the outline: up at the door, along the top, down the end and back
        // underneath to the arch. The loops are built from this sequence, so a new rib must go in
        // at its place.
        std::vector<Rib> ribs{{{edge, bottom}},
                              top(edge, shape.Belt, 0),
                              top(axle, axleHeight, 0),
                              top(end - out * 0.1f, endHeight, corner),
                              {{end, endHeight - 0.09f}, {end - out * corner, endHeight - 0.14f}},
                              {{end, bottom + 0.04f}, {end - out * corner, bottom + 0.04f}},
                              {{axle + out * shape.Arch(), bottom}}};
        // The ribs from here on bound the wheel opening, and the well below is cut from them.
        const size_t firstOfArch = ribs.size() - 1;
        // Measured from the side facing the car's end: 90 is straight above the hub. The feet of
        // the arch at `bottom` are ribs of their own.
        for (const float degrees : {12.f, 50.f, 90.f, 130.f, 168.f}) {
            const Vec2 around(out * std::cos(degrees * DegToRad), std::sin(degrees * DegToRad));
            ribs.push_back({Vec2(axle, shape.WheelRadius) + around * shape.Arch()});
        }
        ribs.push_back({{axle - out * shape.Arch(), bottom}});

        // The pointer to member picks which of a rib's two points to use, so all slices have
        // equally many points in the same order for `Loft` to join.
        const auto slice = [&](float x, Vec2 Rib::*view) {
            MeshBuilder::Loop loop;
            for (const Rib& rib : ribs) loop.push_back({x, (rib.*view).y, (rib.*view).x});
            return loop;
        };
        Bodywork(mesh).Loft({slice(-half, &Rib::Flank), slice(Shoulder - half, &Rib::Middle),
                             slice(half - Shoulder, &Rib::Middle), slice(half, &Rib::Flank)});
        // The opening runs through the whole width of the body, so a black block fills it between
        // the wheels. It stops 1.1 tyre widths short of the flank, which leaves the tyre a little
        // room.
        const float inner = half - 1.1f * shape.TyreWidth();
        MeshBuilder::Outline well;
        for (const Rib& rib : std::span(ribs).subspan(firstOfArch)) well.push_back(rib.Middle);
        Trim(mesh, Palette::Black).Extrude(well, 2 * inner);
    }

    void AddBody() {
        // The two blocks leave the stretch between `DoorBack` and `DoorFront` open for the doors.
        // Only a sill joins them below.
        AddBlock(shape.DoorFront(), shape.FrontAxle(), AxleHeight(), shape.Nose(), shape.NoseHeight);
        AddBlock(shape.DoorBack(), shape.RearAxle(), shape.Belt, shape.Tail(), TailHeight());
        Trim(mesh, Palette::Black)
            .Box({0, shape.Floor - 0.02f, doorMiddle}, {shape.Width - 0.02f, 0.08f, CarShape::DoorLength});
    }

    void AddDoor() {
        // The upper corners repeat the body's flank and shoulder, so that a shut door continues
        // its surface.
        const auto section = [&](float z) -> MeshBuilder::Loop {
            return {{half, sill, z}, {half, shape.Belt - ShoulderDrop, z}, Low(z), {half - Shoulder, sill, z}};
        };
        // Held back 12 mm at either end, which shows as a seam.
        Bodywork(mesh).Loft({section(shape.DoorBack() + 0.012f), section(shape.DoorFront() - 0.012f)});
        Bodywork(mesh).Box({half + 0.04f, shape.Belt + 0.05f, shape.DoorFront() - 0.14f}, {0.2f, 0.11f, 0.07f});
        Trim(mesh, Palette::Iron).Box({half, shape.Belt - 0.15f, shape.DoorBack() + 0.2f}, {0.04f, 0.035f, 0.17f});
        // The door carries its own piece of the band, at the height `AddLivery` uses, so that the
        // band moves with it when it opens.
        AddBand(shape.DoorBack() + 0.012f, shape.DoorFront() - 0.012f, shape.Belt - 0.32f, 0.22f);
        if (shape.Style != Open)
            AddPane({Low(shape.DoorBack()), High(shape.DoorBack()), High(shape.ScreenTop()), Low(shape.ScreenFoot())});
    }

    void AddCabin() {
        // A post on each side, from `Low` at `foot` to `High` at `top`. `depth` is its size along
        // the car.
        const auto pillar = [&](float foot, float top, float depth) {
            mesh.Mirrored([&] {
                const auto end = [&](Vec3 at) -> MeshBuilder::Loop {
                    const Vec3 inwards(-Pillar, 0, 0), along(0, 0, depth / 2);
                    // Stands 1 cm proud of the glass, whose corners are the same points.
                    at.x += 0.01f;
                    return {at - along, at + along, at + along + inwards, at - along + inwards};
                };
                // The foot is sunk 3 cm into the body to hide the joint.
                mesh.Loft({end(Low(foot) - Axis::Up * 0.03f), end(High(top))});
            });
        };
        Bodywork(mesh);
        pillar(shape.ScreenFoot(), shape.ScreenTop(), 0.11f);
        // An open car ends here: it gets no roof and no rear posts.
        if (shape.Style == Open) return AddRollBar();

        // 6 cm longer than the posts' tops at each end, to cover the front ones, which reach 5.5
        // cm from their middle.
        const Vec2 roof(2 * High(0).x + 0.03f, shape.ScreenTop() - RoofEnd() + 0.12f);
        const Vec3 middle(0, shape.Roof - 0.045f, (shape.ScreenTop() + RoofEnd()) / 2);
        mesh.Taper(middle, roof, middle + Axis::Up * 0.065f, roof - 0.2f);
        if (shape.Style == Cargo) return AddCargoBox();

        pillar(CabinEnd() + 0.08f, RoofEnd() + 0.04f, 0.22f);
        // Posts between the side windows, 0.95 m apart and more than 0.4 m ahead of the roof's
        // end. With the roof ending 1.6 m behind the door there are two, at 0.03 and 0.98 m. At
        // 0.43 m or less there is none.
        for (float z = shape.DoorBack() - 0.03f; z > RoofEnd() + 0.4f; z -= 0.95f) pillar(z, z, 0.09f);
        if (shape.Style == Pickup) AddLoadBed();
    }

    void AddRollBar() {
        // Takes the paint that `AddCabin` has set, so the call must come after its `Bodywork`.
        mesh.Beam(High(shape.ScreenTop()), Across(High(shape.ScreenTop())), Vec2(0.06f));
        const float z = shape.DoorBack() - 0.12f;
        Trim(mesh, Palette::Iron, 0.4f).Tube({Low(z), High(z), Across(High(z)), Across(Low(z))}, 0.04f);
    }

    void AddCargoBox() {
        // Reaches 25 cm below the belt, so that the box overlaps the body. The small extras in
        // width and length below keep their faces from coinciding.
        const float height = shape.CargoRoof - shape.Belt + 0.25f;
        const float length = shape.DoorBack() - shape.Tail();
        mesh.BevelBox({0, shape.CargoRoof - height / 2, shape.Tail() + length / 2},
                      {shape.Width + 0.01f, height, length + 0.02f}, 0.1f);
        Trim(mesh, Palette::DarkGlass, 1).Mirrored([&] {
            mesh.Panel({half * 0.42f, shape.Belt + 0.36f, shape.Tail() - 0.02f}, {half * 0.66f, 0.38f}, Axis::Back);
        });
    }

    void AddLoadBed() {
        // From the cabin's foot to 15 cm short of the tail.
        const float length = CabinEnd() - shape.Tail() - 0.15f;
        const Vec3 middle(0, shape.Belt, CabinEnd() - length / 2);
        mesh.Mirrored([&] { mesh.Box(middle + Vec3(half - Shoulder - 0.04f, 0.06f, 0), {0.09f, 0.16f, length}); });
        mesh.Box(middle + Vec3(0, 0.06f, -length / 2), {shape.Width - 2 * Shoulder, 0.16f, 0.09f});
        // The body is solid up to the belt, so the bed is no hollow: a black floor just above it
        // and the raised edges suggest one.
        Trim(mesh, Palette::Black)
            .Panel(middle + Axis::Up * Decal, {shape.Width - 2 * Shoulder - 0.1f, length}, Axis::Up);
    }

    void AddPane(MeshBuilder::Loop corners) {
        Glass(mesh).Polygon(corners);
        // A polygon shows from one side only. The reversed copy makes the pane visible from inside
        // the car too. `corners` is a copy, so the caller's loop stays as it was.
        std::ranges::reverse(corners);
        mesh.Polygon(corners);
    }

    void AddWindows() {
        const auto across = [&](float foot, float top) {
            AddPane({Low(foot), High(top), Across(High(top)), Across(Low(foot))});
        };
        across(shape.ScreenFoot() + 0.03f, shape.ScreenTop() + 0.03f);
        // An open car has only its windscreen, and on a cargo car the box takes the place of the
        // other panes.
        if (shape.Style == Open || shape.Style == Cargo) return;
        across(CabinEnd(), RoofEnd() - 0.03f);
        mesh.Mirrored([&] {
            AddPane({Low(CabinEnd()), High(RoofEnd()), High(shape.DoorBack()), Low(shape.DoorBack())});
        });
    }

    void AddInterior() {
        const Vec3 seat = shape.Seat();
        const float inside = shape.Width - 2 * Shoulder;
        Trim(mesh, Palette::Black).Box({0, shape.Belt - 0.1f, shape.DoorFront() - 0.03f}, {inside, 0.24f, 0.3f});
        // Outside `Mirrored`, so there is one steering wheel, in front of `Seat`, while the seats
        // below come in pairs.
        mesh.Torus(seat + Vec3(0, 0.7f, 0.45f), {0, 0.4f, -1}, 0.17f, 0.022f, 8, 3);
        // The rear block's top would otherwise show through the windows in the body's colour.
        if (shape.Style == Saloon || shape.Style == Pickup) {
            const float depth = shape.DoorBack() - CabinEnd();
            mesh.Panel({0, shape.Belt + Decal, shape.DoorBack() - depth / 2}, {inside - 0.05f, depth}, Axis::Up);
        }
        Trim(mesh, Palette::Leather).Mirrored([&] {
            mesh.Box(seat + Vec3(0, 0.12f, 0.08f), {0.5f, 0.2f, 0.55f}, Side::AllButBottom);
            mesh.Taper(seat + Vec3(0, 0.15f, -0.2f), {0.52f, 0.14f}, seat + Vec3(0, 0.92f, -0.3f), {0.36f, 0.1f});
        });
    }

    void AddTailLamp(float growth) {
        // Leaves the paint to the caller, because `AddEnds` wants it dark and `BrakeLights`
        // glowing. `growth` is added to all three sizes.
        mesh.Box({half - Shoulder - 0.2f, TailHeight() - (shape.Style == Cargo ? 0.36f : 0.2f), shape.Tail()},
                 Vec3(0.38f, 0.13f, 0.05f) + growth);
    }

    void AddEnds() {
        const bool chrome = model.Has(CarExtra::ChromeBumpers);
        const float lampHeight = shape.NoseHeight - 0.17f;
        for (const float z : {shape.Nose() - 0.07f, shape.Tail() + 0.07f}) {
            Trim(mesh, chrome ? Palette::Chrome : Palette::Black, chrome ? 0.7f : 0.2f)
                .BevelBox({0, bottom + 0.09f, z}, {shape.Width - 0.1f, 0.17f, 0.28f}, 0.05f);
        }
        Trim(mesh, Palette::White).Panel({0, bottom + 0.27f, shape.Tail() - Decal}, {0.42f, 0.12f}, Axis::Back);
        // Shrinks on a low nose, so that its lower edge stays at `bottom` + 0.16 or above, where
        // the bumper's top at 0.175 meets it. Lamps 0.35 above `bottom` give 0.25 instead of 0.3.
        const float grille = std::min(0.3f, lampHeight - bottom - 0.1f);
        Trim(mesh, chrome ? Palette::Steel : Palette::Black, 0.3f)
            .Box({0, lampHeight + 0.06f - grille / 2, shape.Nose()}, {shape.Width - 1.15f, grille, 0.03f});
        mesh.Mirrored([&] {
            const Vec3 lamp(half - Shoulder - 0.2f, lampHeight, shape.Nose());
            if (model.Has(CarExtra::RoundLamps)) {
                Headlamp(mesh).Cylinder(lamp - Axis::Forward * 0.1f, lamp + Axis::Forward * 0.04f, 0.12f, 0.11f);
            } else {
                Headlamp(mesh).Box(lamp, {0.36f, 0.12f, 0.05f});
            }
            TailLamp(mesh);
            AddTailLamp(0);
        });
    }

    void AddBand(float from, float to, float y, float height) {
        // The length check also drops a negative span, which arises where the rear arch reaches
        // past the door's edge.
        if (!model.Has(CarExtra::SideBand) || to - from < 0.15f) return;
        Trim(mesh, model.Accent, 0.4f).Panel({half + 2 * Decal, y, (from + to) / 2}, {to - from, height}, Axis::Right);
    }

    void AddLivery() {
        mesh.Mirrored([&] {
            AddBand(shape.RearAxle() + shape.Arch(), shape.DoorBack(), shape.Belt - 0.32f, 0.22f);
            if (shape.Style == Cargo) AddBand(shape.Tail() + 0.1f, shape.DoorBack() - 0.1f, shape.Belt + 0.35f, 0.34f);
            // Leaves only the lambda, but what is added below it would be skipped on cars without
            // stripes.
            if (!model.Has(CarExtra::Stripes)) return;
            const auto stripe = [&](Vec2 from, Vec2 to) {
                // Covers x from 0.06 to 0.26, so that the mirrored pair has a 12 cm gap between.
                // Half of the thickness is buried in the surface.
                mesh.Beam({0.16f, from.y, from.x}, {0.16f, to.y, to.x}, {0.2f, 2 * Decal});
            };
            Trim(mesh, model.Accent, 0.4f);
            // Bends at the front axle, as the bonnet does. A straight stripe from the screen to
            // the nose would leave the surface.
            stripe({shape.ScreenFoot(), shape.Belt}, {shape.FrontAxle(), AxleHeight()});
            stripe({shape.FrontAxle(), AxleHeight()}, {shape.Nose() - 0.1f, shape.NoseHeight});
            stripe({shape.ScreenTop() - 0.04f, shape.Roof + 0.02f}, {RoofEnd() + 0.04f, shape.Roof + 0.02f});
        });
    }

    void AddExtras() {
        const Vec3 roof = shape.RoofMiddle();
        if (model.Has(CarExtra::Spoiler)) AddSpoiler();
        if (model.Has(CarExtra::LightBar)) AddLightBar(roof);
        if (model.Has(CarExtra::TaxiSign)) {
            Trim(mesh, Palette::Cream)
                .NightGlow(Palette::LampLight)
                .Taper(roof, {0.6f, 0.24f}, roof + Axis::Up * 0.17f, {0.5f, 0.1f});
        }
        if (model.Has(CarExtra::RoofRack)) AddRoofRack();
        if (model.Has(CarExtra::SpareWheel)) {
            // The wheel's axle lies along x, so a quarter turn makes it face backwards. `Push` and
            // `Pop` keep the shift and the turn from the extras that follow.
            mesh.Push().Slot(TrimSlot).Move({0, shape.Belt - 0.08f, shape.Tail() - 0.12f}).Turn(Vec3(0, 90, 0));
            mesh.Append(*WheelMesh(shape.WheelRadius * 0.85f, 0.24f, Palette::Steel)).Pop();
        }
        if (model.Has(CarExtra::BullBar)) {
            const Vec3 foot(0.42f, bottom + 0.1f, shape.Nose() + 0.1f),
                top(0.36f, shape.NoseHeight - 0.04f, shape.Nose() + 0.12f);
            Trim(mesh, Palette::Iron, 0.3f).Tube({foot, top, Across(top), Across(foot)}, 0.04f);
        }
        if (model.Has(CarExtra::Blower)) AddBlower();
        if (model.Has(CarExtra::TailFins)) AddTailFins();
    }

    void AddTailFins() {
        constexpr float Rise = 0.26f, Thickness = 0.09f;
        const float top = TailHeight() + Rise, start = shape.RearAxle() + shape.Arch();
        const MeshBuilder::Outline fin{{start, shape.Belt - ShoulderDrop},
                                       {shape.Tail() + 0.12f, top},
                                       {shape.Tail(), top - 0.04f},
                                       {shape.Tail(), TailHeight() - 0.12f}};
        mesh.Mirrored([&] {
            // The fin's outer face lies over the middle of the rounded shoulder.
            const float x = half - Shoulder / 2 - Thickness / 2;
            Bodywork(mesh).Push().Move({x, 0, 0}).Extrude(fin, Thickness, 0.02f).Pop();
            const Vec3 lamp(x, top - 0.11f, shape.Tail());
            TailLamp(mesh).Cylinder(lamp + Axis::Forward * 0.1f, lamp - Axis::Forward * 0.04f, 0.05f, 0.045f);
        });
    }

    void AddSpoiler() {
        const Vec3 wing(0, shape.Belt + 0.24f, shape.Tail() + 0.2f);
        Trim(mesh, Palette::Black, 0.4f).BevelBox(wing, {shape.Width - 0.15f, 0.05f, 0.36f}, 0.02f);
        // The struts reach 6 cm below the belt, deep enough to meet a saloon's boot, which is 5 cm
        // below it.
        mesh.Mirrored([&] { mesh.Box(wing + Vec3(0.55f, -0.15f, 0.04f), {0.05f, 0.3f, 0.16f}); });
    }

    void AddLightBar(Vec3 roof) {
        Trim(mesh, Palette::Iron).Box(roof + Axis::Up * 0.02f, {1.15f, 0.05f, 0.24f});
        // Not mirrored, as the two sides differ in colour.
        for (const auto& [x, color] : {std::pair{-0.32f, Palette::Red}, std::pair{0.32f, Palette::Blue}}) {
            Trim(mesh, color, 0.7f).NightGlow(color).BevelBox(roof + Vec3(x, 0.1f, 0), {0.48f, 0.12f, 0.22f}, 0.03f);
        }
    }

    void AddRoofRack() {
        // The rails' ends bend down 12 cm, to 1 cm below `Roof`, and so end inside the roof panel.
        const float x = High(0).x - 0.12f, y = shape.Roof + 0.11f;
        const float front = shape.DoorBack() + 0.3f, back = RoofEnd() + 0.1f;
        Trim(mesh, Palette::Iron).Mirrored([&] {
            mesh.Tube({{x, y - 0.12f, front + 0.1f}, {x, y, front}, {x, y, back}, {x, y - 0.12f, back - 0.06f}}, 0.025f,
                      4);
        });
        for (const float share : {0.15f, 0.5f, 0.85f})
            mesh.Box({0, y, Lerp(front, back, share)}, {2 * x, 0.03f, 0.06f});
    }

    void AddBlower() {
        const Vec3 top(0, shape.Belt + 0.06f, shape.DoorFront() + shape.Bonnet / 2);
        Trim(mesh, Palette::Chrome, 0.7f).BevelBox(top, {0.44f, 0.28f, 0.65f}, 0.06f);
        mesh.Mirrored([&] {
            // The pipes rise 0.3 m behind the roof's end, from inside the body to 10 cm above the
            // roof, leaning outwards and back.
            const float z = shape.DoorBack() - 0.3f - shape.RoofBack;
            mesh.Cylinder({half - 0.3f, shape.Belt - 0.05f, z}, {half - 0.26f, shape.Roof + 0.1f, z - 0.15f}, 0.06f,
                          0.08f, 6);
        });
    }

    // These two must stay ahead of the measures below, which read `shape` as they are initialised
    // in the order of declaration.
    const CarModel& model;
    const CarShape& shape;
    const float half = shape.Width / 2;
    const float bottom = shape.Floor - 0.03f;
    // The sill box in `AddBody` ends at `Floor` + 0.02, so the door clears it by 1 cm.
    const float sill = shape.Floor + 0.03f;
    const float doorMiddle = shape.DoorBack() + CarShape::DoorLength / 2;
    MeshBuilder mesh;
};

}  // namespace

// The left door's hinge, 4 cm in from the flank. The right one has x negated.
Vec3 DoorHinge(const CarShape& shape) {
    return {0.04f - shape.Width / 2, 0, shape.DoorFront()};
}

CarMeshes MakeCarMeshes(const CarModel& model) {
    Coachbuilder builder(model);
    const Color hub = model.Has(CarExtra::Spoiler) ? Palette::Gold : Palette::Chrome;
    // In the order of the fields of `CarMeshes`: the arguments of `Shell` and `Door` are all that
    // tells the pairs apart.
    return {builder.Shell(true),   builder.Shell(false),
            builder.Door(-1),      builder.Door(1),
            builder.BrakeLights(), WheelMesh(model.Shape.WheelRadius, model.Shape.TyreWidth(), hub),
            builder.Wreck()};
}

}  // namespace game::content
