/*
 * Simulates a sheet as a grid of points, once each physics step: `Blow` moves the free points,
 * `KeepShape` pins the top row and restores lengths, and `WriteMesh` updates the mesh shared with
 * the renderer. Speed is not stored but read from a point's present and last places, so shifting
 * either changes it. The grid needs at least two rows and two columns.
 */
#include "engine/render/Cloth.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Cloth::Cloth(std::vector<Vec3> points, std::vector<Color> rowColors)
    : rest(std::move(points)), colors(std::move(rowColors)), columns(rest.size() / colors.size()) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::uint32_t i = 0; i < rest.size(); ++i) {
        mesh->Vertices.push_back({.Position = rest[i], .Normal = Axis::Back, .Albedo = Pack(colors[i / columns])});
        // Each point closes the quad above and to the left of it, which the first row and column
        // lack. With 3 columns, point 4 adds 3, 0, 1 and 3, 1, 4.
        if (i < width || i % width == 0) continue;
        mesh->Indices.insert(mesh->Indices.end(), {i - 1, i - 1 - width, i - width, i - 1, i - width, i});
    }
    mesh->Commit();
}

void Cloth::OnCreate() {
    Object().Find<MeshRenderer>()->Mesh = mesh;
}

void Cloth::OnSwitchedOn() {
    places.clear();
    for (const Vec3& point : rest) places.push_back(Object().TransformDirection(point));
    // Equal places mean that the sheet starts without speed.
    lastPlaces = places;
    lastPosition = Object().Position();
    WriteMesh();
}

void Cloth::OnPhysicsStep() {
    constexpr float StrongestWind = 22;  // m/s
    const Vec3 position = Object().Position();
    // The air streams against the object's motion: 0.1 m forward in a step of 0.02 s is a wind of
    // 5 m/s backward. The limit also tames a sudden jump of the object.
    Blow(ClampLength((std::exchange(lastPosition, position) - position) / Time::Step, StrongestWind));
    KeepShape();
    WriteMesh();
}

void Cloth::Blow(Vec3 wind) {
    constexpr Vec3 Weight{0, -9.81f, 0};
    constexpr float Breeze = 1;                                      // m/s, even at rest
    constexpr float WaveRate = 17, RowLag = 1.3f, ColumnLag = 0.7f;  // radians a second, a row and a column
    const Vec3 back = -Object().Forward();
    const Vec3 across = IsZero(wind) ? back : Normalized(Cross(wind, Object().Right()));
    for (size_t i = columns; i < places.size(); ++i) {
        const Vec3 velocity = (places[i] - lastPlaces[i]) / Time::Step;
        const float phase = Time::Now() * WaveRate - static_cast<float>(i / columns) * RowLag +
                            static_cast<float>(i % columns) * ColumnLag;
        const Vec3 buffet = across * (std::sin(phase) * Flutter * (Length(wind) + Breeze));
        const Vec3 acceleration = Weight + (wind - velocity) * AirDrag + buffet;
        lastPlaces[i] = places[i];
        places[i] += (velocity + acceleration * Time::Step) * Time::Step;
    }
}

void Cloth::KeepShape() {
    constexpr float Starch = 0.35f;   // share of its sideways stray that a point gives up in each step
    constexpr float Highest = 0.3f;   // share of its length by which it may rise above the top row
    constexpr float Yielding = 0.9f;  // share of a tug that is passed back up, which stops the hem from whipping
    // Goes from the top down, because each point is hung from the one above, which must have its
    // new place already.
    for (size_t i = 0; i < places.size(); ++i) {
        if (i < columns) {
            places[i] = Object().TransformDirection(rest[i]);
            continue;
        }
        Vec3 local = Object().InverseTransformDirection(places[i]);
        // A point resting at y = -1 may rise to 0.3 at most. These limits come before the length
        // is restored, which can shift the point again.
        local = {Lerp(local.x, rest[i].x, Starch), std::min(local.y, -rest[i].y * Highest),
                 std::min(local.z, rest[i].z)};
        const Vec3 loose = Object().TransformDirection(local);
        const size_t above = i - columns;
        places[i] = places[above] + Normalized(loose - places[above]) * Distance(rest[i], rest[above]);
        // Moving the last place changes the next step's speed: a point drawn up by 0.1 m tugs the
        // one above down by 0.09 m a step. The top row ignores this, as `Blow` skips it.
        lastPlaces[above] += (places[i] - loose) * Yielding;
    }
}

void Cloth::WriteMesh() {
    for (size_t i = 0; i < places.size(); ++i) {
        // The top row looks down and the others up, so both differences point down the sheet and
        // the normals agree.
        const Vec3 along = i < columns ? places[i + columns] - places[i] : places[i] - places[i - columns];
        const Vec3 across = i % columns == 0 ? places[i + 1] - places[i] : places[i] - places[i - 1];
        mesh->Vertices[i].Position = Object().InverseTransformDirection(places[i]);
        mesh->Vertices[i].Normal = Object().InverseTransformDirection(Normalized(Cross(across, along)));
    }
    mesh->Commit();
}

}  // namespace engine
