#pragma once

#include <memory>

#include "engine/physics/CollisionMesh.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

/// A collider's shape with its object's scale worked in.
struct ShapeSpec {
    enum class Form { Box, Sphere, Capsule, Hull, Triangles };

    Form Kind = Form::Box;
    Vec3 Size{};  ///< a box's sides, or a mesh's scale
    float Radius = 0;
    float Length = 0;  ///< of a capsule, between the centres of its caps
    CapsuleAxis Along = CapsuleAxis::Y;
    std::shared_ptr<const CollisionMesh> Mesh{};

    bool operator==(const ShapeSpec&) const = default;
};

}  // namespace engine
