/*
 * Builds the model that turns from a car into a robot by playing a single clip. TakeApart cuts the
 * car's meshes into named pieces, and MakeFolding keys their flight together with the rising
 * figure and puts the clip into a small state machine. AddFoldingModel then makes one child for
 * the figure and one for each piece. The keys reach those children by name, so the names in the
 * poses and on the children must agree.
 */
#include "content/robots/FoldingModel.h"

#include "content/effects/Effects.h"
#include "content/figures/Figure.h"
#include "content/figures/clips/Stance.h"
#include "content/vehicles/VehicleParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"

namespace game::content {
namespace {

/// A part of the car, and its way from there to the robot. Places are in metres, for a robot 4.5 m tall.
struct Piece {
    std::string Name;
    MeshPtr Mesh;  ///< about its middle
    Vec3 InCar;
    Vec3 Spread;  ///< how far it moves as the car comes apart
    Vec3 OnRobot;
    Vec3 Angles;  ///< by which it has turned once it is there
};

/// The triangles of a mesh whose middles pass a test, moved so that `middle` is the origin.
MeshPtr Cut(const Mesh& whole, Vec3 middle, const std::function<bool(Vec3)>& keeps) {
    // The copy keeps the vertices and the list of parts, so the old indices still hold and only
    // the index list is filled afresh. A part that keeps no triangle stays in the list with a
    // count of 0.
    Mesh piece = whole;
    piece.Indices.clear();
    for (auto& part : piece.Parts) {
        // This must read the part's old range before First is overwritten below.
        const auto indices = std::span(whole.Indices).subspan(part.First, part.Count);
        part.First = piece.Indices.size();
        for (size_t i = 0; i < indices.size(); i += 3) {
            Vec3 sum{};
            for (const auto corner : indices.subspan(i, 3)) sum += whole.Vertices[corner].Position;
            // A triangle goes as a whole by its middle and is not split, so the edge of a cut
            // follows the triangles of the mesh.
            if (keeps(sum / 3.f)) piece.Indices.insert(piece.Indices.end(), &indices[i], &indices[i] + 3);
        }
        part.Count = piece.Indices.size() - part.First;
    }
    return MeshBuilder().Move(-middle).Append(piece).Build();
}

std::vector<Piece> TakeApart(const CarModel& car) {
    const CarShape& shape = car.Shape;
    const CarMeshes& meshes = VehicleParts::MeshesOf(car, MakeCarMeshes);
    const auto isNose = [&](Vec3 at) { return at.z > shape.DoorFront() - 0.01f; };
    // Above the belt the tail begins only behind the rear axle, which leaves the windows and the
    // roof in front of it to the cabin.
    const auto isTail = [&](Vec3 at) {
        const bool isBelowWindows = at.y < shape.Belt + 0.02f;
        return at.z < shape.DoorBack() + 0.01f && (isBelowWindows || at.z < shape.RearAxle());
    };
    // The cabin takes whatever the other two refuse, so no triangle of the shell is lost.
    const auto isCabin = [&](Vec3 at) { return !isNose(at) && !isTail(at); };
    const Mesh& shell = *meshes.WithoutDoors;
    const Vec3 nose(0, 0.6f, shape.FrontAxle()), cabin(0, 1, shape.DoorBack()), tail(0, 0.6f, shape.RearAxle());

    // Each middle is given both to Cut and as InCar, so a piece starts exactly where it was cut
    // out. Changing only one of the two would shift it within the car.
    std::vector<Piece> pieces{
        {"Nose", Cut(shell, nose, isNose), nose, {0, 0.5f, 0.7f}, {0, 3.1f, 0.3f}, {80, 0, 0}},
        {"Cabin", Cut(shell, cabin, isCabin), cabin, {0, 1.3f, -0.3f}, {0, 3.3f, -0.5f}, {-95, 0, 0}},
        {"Tail", Cut(shell, tail, isTail), tail, {0, 0.2f, -0.8f}, {0, 2.1f, -0.3f}, {-85, 0, 0}},
    };
    const std::vector<Vec3> hubs = shape.Hubs();
    for (const bool isRight : {false, true}) {
        // The places are written for the right side and mirrored in x for the left. A mirror image
        // keeps its turn about x and reverses those about y and z: the right door ends at {20,
        // -100, -30}, the left one at {20, 100, 30}.
        const Vec3 side(isRight ? 1 : -1, 1, 1), turn(1, side.x, side.x);
        const std::string prefix = isRight ? "Right" : "Left";
        pieces.push_back({prefix + "Door", isRight ? meshes.RightDoor : meshes.LeftDoor,
                          DoorHinge(shape) * Vec3(-side.x, 1, 1), Vec3(0.7f, 0.7f, 0) * side,
                          Vec3(0.6f, 3.4f, -0.4f) * side, Vec3(20, -100, -30) * turn});
        // The bool serves as an index: hubs 0 and 1 are the left and right front ones, 2 and 3 the
        // rear ones.
        pieces.push_back({prefix + "FrontWheel",
                          meshes.Wheel,
                          hubs[isRight],
                          Vec3(0.8f, 0.5f, 0.4f) * side,
                          Vec3(0.45f, 3.75f, -0.4f) * side,
                          {170, 0, 0}});
        pieces.push_back({prefix + "RearWheel",
                          meshes.Wheel,
                          hubs[2 + isRight],
                          Vec3(0.7f, 0.1f, -0.2f) * side,
                          Vec3(0.5f, 0.6f, 0) * side,
                          {170, 0, 0}});
    }
    return pieces;
}

void AddRising(AnimationClip& clip) {
    const Stance curled = Stance()
                              .Hips({0, -0.62f, -0.15f}, {35, 0, 0})
                              .Chest({35, 0, 0})
                              .Head({50, 0, 0})
                              .Feet({0.2f, 0.09f, 0}, 0, 20)
                              .Hands({0.3f, 0.15f, 0.35f});
    const Stance braced = Stance()
                              .Hips({0, -0.3f, -0.08f}, {15, 0, 0})
                              .Chest({12, 0, 0})
                              .Feet({0.22f, 0.09f, 0}, 0, 15)
                              .Hands({0.68f, 1.05f, 0.2f}, 0.8f);
    const Stance flexed =
        Stance().Chest({-8, 0, 0}).Head({-12, 0, 0}).Feet({0.2f, 0.09f, 0}, 0, 12).Hands({0.55f, 1.68f, 0.08f}, 1);
    // A share is a fraction of the clip, so the braced key at 0.52 falls at 1.144 s of the 2.2. He
    // grows while curled up, from 0.05 to 0.75 of his size, and is at full size from the braced
    // key on.
    const auto key = [&](float share, const Stance& stance, float scale) {
        clip.Key(share * UnfoldSeconds, stance.Solve().Scale("Robot", Vec3(scale)));
    };
    key(0, curled, 0.05f);
    key(0.22f, curled, 0.75f);
    key(0.52f, braced, 1);
    key(0.8f, flexed, 1);
    key(1, Stance(), 1);
}

/// The pieces go one after another, `delay` being this one's share of the clip.
void AddFlight(AnimationClip& clip, const Piece& piece, float delay) {
    constexpr Vec3 Outwards{1.9f, 0.85f, 2.6f};  // keeps it clear of him until it has shrunk
    const auto key = [&](float share, Vec3 position, float turned, float scale) {
        clip.Key(
            share * UnfoldSeconds,
            Pose().Place(piece.Name, position).Turn(piece.Name, piece.Angles * turned).Scale(piece.Name, Vec3(scale)));
    };
    // At the start the piece is unturned, at full size and in its place, so the pieces together
    // look like the whole car.
    key(0, piece.InCar, 0, 1);
    key(0.16f + delay / 2, piece.InCar + piece.Spread, 0.15f, 1);
    // Outwards stretches the goal along each axis: the left front wheel, bound for {-0.45, 3.75,
    // -0.4}, first goes to about {-0.86, 3.19, -1.04}.
    key(0.44f + delay, piece.OnRobot * Outwards, 0.8f, 0.75f);
    key(0.66f + delay, piece.OnRobot, 1, 0.42f);
    key(0.78f + delay, piece.OnRobot, 1, 0.02f);
}

struct Folding {
    std::vector<Piece> Pieces;
    AnimatorController Controller;
};

Folding MakeFolding(const CarModel& car) {
    constexpr float DelayPerPiece = 0.02f;
    const std::vector<Piece> pieces = TakeApart(car);
    AnimationClip clip("Unfold", UnfoldSeconds);
    AddRising(clip.Eased());
    // The nine pieces get delays from 0 to 0.16, so the last key falls at 0.94 of the clip. More
    // than twelve pieces would put keys past its end.
    for (size_t i = 0; i < pieces.size(); ++i) AddFlight(clip, pieces[i], DelayPerPiece * static_cast<float>(i));

    StateMachine machine;
    machine.Bools({"Transformating"});
    machine.Floats({"SpeedMultipler"}, 1);
    // No fade is needed, since the clip's first key has the pieces where AddFoldingModel places
    // them.
    machine.Base().Add("Still").To("Unfold").When("Transformating").Fade(0);
    machine.Base().Add("Unfold", clip).SpeedFrom("SpeedMultipler");
    return {pieces, Finish(std::move(machine))};
}

}  // namespace

SceneObject& AddFoldingModel(SceneObject& robot, const Look& look, const CarModel& car) {
    const Folding& folding = VehicleParts::MeshesOf(car, MakeFolding);
    SceneObject& model = robot.AddChild("FoldingModel");
    model.SetOn(false);
    AddFigure(model.AddChild("Robot"), look);
    for (const Piece& piece : folding.Pieces) {
        SceneObject& object = model.AddChild(piece.Name, piece.InCar);
        // The ending of the name decides the material: wheels keep their own, and the other pieces
        // get the robot's paint.
        if (piece.Name.ends_with("Wheel")) {
            AddMesh(object, piece.Mesh);
        } else {
            VehicleParts::AddPainted(object, piece.Mesh, look.Top);
        }
    }
    Effects::AutoPlay(Effects::Dust(model)).Object().SetLocalScale(Vec3(3));
    model.Add<Animator>(folding.Controller);
    return model;
}

}  // namespace game::content
