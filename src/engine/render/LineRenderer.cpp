/*
 * Turns a path of world points into a ribbon for the draw list. The base class measures, cuts and
 * tapers whatever `WorldPath` returns; lines take it from their points, trails from marks dropped
 * each late frame.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RibbonRenderer::RibbonRenderer() {
    // One material serves all ribbons until they are given their own, so changing it in place
    // shows on each of them.
    static const MaterialPtr shared = engine::Materials::Overlay();
    SetMaterial(shared);
    CastsShadows = false;
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds box;
    for (const Vec3 point : WorldPath()) box.Include(Bounds::Around(point, Vec3(std::max(StartWidth, EndWidth))));
    return box;
}

void RibbonRenderer::Draw(DrawList& list) const {
    const std::vector<Vec3> path = WorldPath();
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    const float shown = length * (SharedMaterial() ? SharedMaterial()->Progress : 1);
    // Also stops empty paths and paths without length, which makes `path.front()` and the division
    // by `length` below valid.
    if (!(shown > 0)) return;

    std::vector<DrawList::RibbonPoint> points;
    const auto add = [&](Vec3 position, float share) {
        points.push_back({position, Lerp(StartWidth, EndWidth, share), Lerp(StartColor, EndColor, share), share});
    };
    add(path.front(), 0);
    float covered = 0;
    for (size_t i = 1; i < path.size() && covered < shown; ++i) {
        const float leg = Distance(path[i - 1], path[i]);
        // Repeated points would divide by zero.
        if (leg == 0) continue;
        // With legs of 3 m and 5 m and a `Progress` of 0.5, 4 m show: a point at share 0.375, then
        // one a fifth along the second leg at share 0.5.
        const float taken = std::min(leg, shown - covered);
        covered += leg;
        add(Lerp(path[i - 1], path[i], taken / leg), std::min(covered, shown) / length);
    }
    list.AddRibbon(points);
}

std::vector<Vec3> LineRenderer::WorldPath() const {
    std::vector<Vec3> path = Points;
    if (!UseWorldSpace)
        for (Vec3& point : path) point = Object().TransformPoint(point);
    return path;
}

void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.back().Time > Lifetime) marks.pop_back();
    // Old marks were dropped above, so a trail that stops emitting still shrinks away.
    if (!Emitting) return;
    // The newest mark rides with the object until it is far enough from the one before.
    const Mark here{Object().Position(), Time::Now()};
    if (marks.size() > 1 && Distance(marks[0].Position, marks[1].Position) < Spacing)
        marks.front() = here;
    else
        marks.push_front(here);
}

void TrailRenderer::OnSwitchedOff() {
    RibbonRenderer::OnSwitchedOff();
    Clear();
}

std::vector<Vec3> TrailRenderer::WorldPath() const {
    std::vector<Vec3> path;
    for (const Mark& mark : marks) path.push_back(mark.Position);
    return path;
}

}  // namespace engine
