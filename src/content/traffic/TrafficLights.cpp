#include "content/Palette.h"
#include "content/city/plan/CityPlan.h"
#include "content/traffic/Traffic.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "world/traffic/TrafficLight.h"

namespace game::content {
namespace {

constexpr float DrawDistance = 80;
/// Narrow, so that cars which turn into the other lane do not feel it.
constexpr Vec3 StopBox{0.6f, 2, 0.3f};

/// From the top down.
constexpr Color Lamps[] = {Palette::Taillight, Palette::Yellow, Palette::Green};

// Seconds. Of two opposite arms one gets green earlier, so that a car which turns left is across before the oncoming
// one sets off. Between the two streets' greens the crossing has three seconds to clear.
constexpr float Period = 30;
constexpr float Yellow = 2;
constexpr float LeadingGreen = 12;
constexpr float TrailingGreen = 5;

MeshPtr LampMesh(size_t index) {
    static std::array<MeshPtr, std::size(Lamps)> meshes;
    if (!meshes[index]) {
        const Vec3 centre(0, (1 - static_cast<float>(index)) * TrafficSignal::LampSpacing, 0.01f);
        MeshBuilder mesh;
        mesh.Paint(Palette::Black).Glow(Lamps[index]);
        meshes[index] = mesh.Disc(centre, TrafficSignal::LampRadius + 0.03f, Axis::Forward).Build();
    }
    return meshes[index];
}

void AddLight(SceneObject& parent, const TrafficSignal& signal) {
    SceneObject& head = parent.AddChild("TrafficLight", signal.Head.Position, signal.Head.Rotation());
    SceneObject& stop = head.AddChild("StopLine").SetLayer(Layer::TrafficPseudoObstacles);
    stop.SetPose(signal.StopLine.Position, signal.StopLine.Rotation());
    stop.Add<BoxCollider>(StopBox, Vec3(0, StopBox.y / 2, 0)).SetTrigger();

    TrafficLight& light = head.Add<TrafficLight>();
    light.RedFirst = signal.Arm == Compass::North || signal.Arm == Compass::South;
    const float green = signal.Arm == Compass::North || signal.Arm == Compass::East ? LeadingGreen : TrailingGreen;
    const float seconds[] = {Period - 2 * Yellow - green, Yellow, green};
    for (size_t index = 0; index < std::size(Lamps); ++index) {
        SceneObject& lamp = head.AddChild("Lamp");
        MeshRenderer& renderer = AddMesh(lamp, LampMesh(index));
        renderer.DrawDistance = DrawDistance;
        renderer.CastsShadows = false;
        light.LightAndObjects.push_back({seconds[index], {lamp}});
        if (index + 1 < std::size(Lamps)) light.LightAndObjects.back().Objects.push_back(stop);
    }
}

}  // namespace

void BuildTrafficLights(SceneObject& parent) {
    for (const TrafficSignal& signal : CityPlan::Get().Signals) AddLight(parent, signal);
}

}  // namespace game::content
