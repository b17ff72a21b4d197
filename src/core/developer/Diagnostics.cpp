/*
 * Draws temporary spheres and rays into the scene, times named stretches of code and appends lines
 * to an on-screen log. Spheres come from a fixed set of slots that are reused and count down in
 * OnFrame; rays are separate objects that destroy themselves. Timings and ray materials are kept
 * per run.
 */
#include "core/developer/Diagnostics.h"

#include "camera/CameraInstance.h"
#include "core/util/OrderedMap.h"
#include "engine/gui/Graphic.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

/// One for each colour, so that the rays share it.
PerRun<std::vector<std::pair<Color, MaterialPtr>>> rayMaterials;

// The reference points into a vector that may move when another colour is added, so use it at once
// and don't keep it.
const MaterialPtr& RayMaterial(Color color) {
    const auto known = std::ranges::find(*rayMaterials, color, &std::pair<Color, MaterialPtr>::first);
    if (known != rayMaterials->end()) return known->second;
    return rayMaterials->emplace_back(color, Materials::Unlit(color)).second;
}

// An empty End means that the segment is still running.
struct TimeSegment {
    double Begin = 0;
    std::optional<double> End;
};

PerRun<OrderedMap<std::string, TimeSegment>> timeSegments;

}  // namespace

Ref<DebugDraw> DebugDraw::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<DebugDraw>("DebugDraw");
    return instance;
}

// The time is counted in frames, not in seconds as for Ray.
void DebugDraw::Sphere(Vec3 pos, float scale, Color color, int time) {
    DbgObject& slot = Instance()->TakeSlot();
    slot.obj->SetOn(true);
    slot.obj->SetPosition(pos);
    slot.obj->SetLocalScale(Vec3(scale));
    slot.obj->Find<MeshRenderer>()->Tint = color;
    slot.timer = time;
}

void DebugDraw::Ray(Vec3 from, Vec3 to, Color color, float seconds) {
    constexpr float Width = 0.03f;  // metres
    SceneObject& ray = SceneObject::Create("DebugRay");
    LineRenderer& line = ray.Add<LineRenderer>();
    line.SetMaterial(RayMaterial(color));
    line.Points = {from, to};
    line.StartWidth = line.EndWidth = Width;
    ray.Destroy(seconds);
}

DebugDraw::DbgObject& DebugDraw::TakeSlot() {
    DbgObject* empty = nullptr;
    for (DbgObject& slot : dbgObjects) {
        // A hidden sphere is reused before a new one is made.
        if (slot.obj && !slot.obj->IsOn()) return slot;
        if (!slot.obj) empty = &slot;
    }
    // With all slots showing, the sphere closest to its end is taken over.
    if (!empty) return *std::ranges::min_element(dbgObjects, {}, &DbgObject::timer);

    if (!debugRoot) debugRoot = Object().AddChild("Spheres");
    empty->obj = debugRoot->AddChild("Sphere");
    AddMesh(*empty->obj, Primitives::Sphere());
    return *empty;
}

void DebugDraw::OnFrame() {
    if (debugRoot) debugRoot->SetOn(Enabled);
    for (DbgObject& slot : dbgObjects) {
        // The count falls before the test, so a time of 2 goes 1, 0, -1 and the sphere is hidden
        // on the third frame.
        if (slot.obj && --slot.timer < 0) slot.obj->SetOn(false);
    }
}

void Profiler::Start(const std::string& key) {
    (*timeSegments)[key] = {Clock::Stopwatch()};
}

void Profiler::Stop(const std::string& key) {
    TimeSegment& segment = timeSegments->At(key);
    // Only the first stop counts; starting the key again replaces the segment and clears its end.
    if (!segment.End) segment.End = Clock::Stopwatch();
}

std::vector<std::string> Profiler::GetResults() {
    std::vector<std::string> results;
    for (const auto& [key, segment] : *timeSegments) {
        // A running segment is measured up to now. The division drops the fraction: 0.0025 s gives
        // 2 ms and 2500 us.
        const auto micros = static_cast<std::int64_t>((segment.End.value_or(Clock::Stopwatch()) - segment.Begin) * 1e6);
        results.push_back(fmt::format("{} {} [ms] | {} [us]", key, micros / 1000, micros));
    }
    return results;
}

void UITemplate::Debug::LogMessage(std::string_view message) {
    if (logText) logText->SetText(fmt::format("{}\n{}", logText->GetText(), message));
}

}  // namespace game
