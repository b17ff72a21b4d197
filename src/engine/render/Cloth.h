#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sheet that hangs by its top row from its object, streams in the wind of the object's motion, and is drawn by the
/// `MeshRenderer` beside it. It is decoration: nothing touches it, and it only keeps behind the object's z = 0.
/// Switching it on hangs it afresh.
class Cloth : public Component {
public:
    /// `points` are the rest shape in the object's space, row by row from the top; each row has a colour.
    Cloth(std::vector<Vec3> points, std::vector<Color> rowColors);

    float AirDrag = 2.4f;  ///< per second
    float Flutter = 1.3f;  ///< m/s² of buffeting for each m/s of wind

private:
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;

    void Blow(Vec3 wind);
    void KeepShape();
    void WriteMesh();

    std::vector<Vec3> rest;
    std::vector<Color> colors;
    size_t columns;
    // In world axes but from the object's position, so that no speed can stretch the sheet.
    std::vector<Vec3> places;
    std::vector<Vec3> lastPlaces;
    Vec3 lastPosition;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace engine
