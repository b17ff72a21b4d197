/*
 * Builds small meshes with MeshBuilder and checks them by measuring. Each solid is built in a
 * moved and turned frame, once plain and once mirrored with smoothing on; its volume must match
 * the one geometry gives, and its normals must agree with the winding of its triangles. A second
 * test reads vertices and parts directly, to see that bone weights follow their ramp and that Pop
 * undoes what was set since Push.
 */
#include "engine/render/MeshBuilder.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (size_t i = 0; i < mesh.Indices.size(); i += 3)
        visit(mesh.Vertices[mesh.Indices[i]], mesh.Vertices[mesh.Indices[i + 1]], mesh.Vertices[mesh.Indices[i + 2]]);
}

/// Right only for a closed mesh that faces outwards, since the origin lies far outside it.
float Volume(const Mesh& mesh) {
    float volume = 0;
    ForEachTriangle(mesh, [&](auto& a, auto& b, auto& c) {
        // The signed volume of the tetrahedron between the origin and the triangle: faces turned
        // towards the origin subtract what the far ones add too much, so only the solid's own
        // volume remains.
        volume += Dot(a.Position, Cross(b.Position - a.Position, c.Position - a.Position)) / 6;
    });
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsInAnyFrame) {
    // Its area is 3, a 2 by 2 square less a 1 by 1 corner, which makes 6 when extruded by 2.
    const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const MeshBuilder::Outline ellReversed(ell.rbegin(), ell.rend());
    const struct {
        const char* Name;
        std::function<void(MeshBuilder&)> Add;
        float Volume;
    } solids[] = {
        {"box",
         [](auto& mesh) {
             mesh.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box", [](auto& mesh) { mesh.BevelBox({}, Vec3(2), 0.2f); }, 7.56f},
        {"pyramid",
         [](auto& mesh) {
             mesh.Taper({}, Vec2(2), {0, 3, 0}, Vec2(0));
         },
         4},
        {"beam pointing down",
         [](auto& mesh) {
             mesh.Beam({0, 2, 0}, {}, {1, 0.5f});
         },
         1},
        {"concave extrusion", [&](auto& mesh) { mesh.Extrude(ell, 2); }, 6},
        {"concave extrusion, other way round", [&](auto& mesh) { mesh.Extrude(ellReversed, 2); }, 6},
        {"bevelled extrusion", [&](auto& mesh) { mesh.Extrude(ell, 2, 0.1f); }, 5.92f},
        {"cone",
         [](auto& mesh) {
             // A third of Pi * 1 * 1 * 3 is Pi; a circle drawn with 48 sides loses about 0.3% of
             // its area, well within the 1.2% allowed below.
             mesh.Cylinder({}, {0, 0, -3}, 1, 0, 48);
         },
         Pi},
        {"ellipsoid",
         [](auto& mesh) {
             mesh.Ellipsoid({}, {1, 2, 0.5f}, 48);
         },
         4 * Pi / 3},
        {"torus", [](auto& mesh) { mesh.Torus({}, Axis::Right, 2, 0.5f, 48, 48); }, Pi * Pi},
        {"tube",
         [](auto& mesh) {
             mesh.Tube({{0, 0, 0}, {0, 2, 0}, {0, 4, 0.2f}}, 0.5f, 48);
         },
         Pi},
    };
    for (const auto& solid : solids) {
        for (const bool mirroredAndSmooth : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", solid.Name, mirroredAndSmooth ? ", mirrored and smooth" : ""));
            MeshBuilder builder;
            builder.Move({9, 7, -8})
                .Turn(Vec3(20, 50, 0))
                .Scale({mirroredAndSmooth ? -1 : 1, 1, 1})
                .Smooth(mirroredAndSmooth);
            solid.Add(builder);
            const MeshPtr mesh = builder.Build();

            EXPECT_NEAR(Volume(*mesh), solid.Volume, solid.Volume * 0.012f);
            int inwardNormals = 0;
            ForEachTriangle(*mesh, [&](auto& a, auto& b, auto& c) {
                // A triangle without area gives 0 here and is counted as well.
                inwardNormals += Dot(a.Normal, Cross(b.Position - a.Position, c.Position - a.Position)) <= 0;
            });
            EXPECT_EQ(inwardNormals, 0);
        }
    }
}

TEST(MeshBuilder, BonesBlendAlongTheirRampAndPopRestoresTheBrush) {
    MeshBuilder builder;
    // The ramp runs from y = 1 to y = 3, so corners at 0, 2 and 4 get none, half (127.5, rounded
    // to 128) and all of the second bone.
    builder.Push().Move({0, 10, 0}).Slot(1).Paint(Color::Black).Bones(3, 4, {0, 1, 0}, {0, 3, 0});
    builder.Triangle({0, 0, 0}, {1, 2, 0}, {0, 4, 0}).Pop().Triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const MeshPtr mesh = builder.Build();

    EXPECT_EQ(mesh->Vertices[0].SecondBoneWeight, 0);
    EXPECT_EQ(mesh->Vertices[1].SecondBoneWeight, 128);
    EXPECT_EQ(mesh->Vertices[2].SecondBoneWeight, 255);
    ASSERT_EQ(mesh->Parts.size(), 2u);
    // The first part holds the triangle added last, outside Push and Pop; had the Move survived,
    // its y would be at least 10.
    const Vertex& afterPop = mesh->Vertices[mesh->Indices[mesh->Parts[0].First]];
    EXPECT_LE(afterPop.Position.y, 1);
    EXPECT_EQ(afterPop.Albedo, Pack(Color::White));
    EXPECT_EQ(afterPop.Bones[1], 0);
}

}  // namespace
}  // namespace engine
