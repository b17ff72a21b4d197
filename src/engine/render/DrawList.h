#pragma once

#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where a picture is taken from.
struct Viewpoint {
    Mat4 Pose;  ///< from the viewer's space to the world
    Mat4 Projection;
    LayerMask Layers = AllLayers;
    bool Orthographic = false;
    float Reach = 0;   ///< metres beyond which nothing shows
    float Detail = 1;  ///< multiplies the distances up to which small things are drawn and cast shadows

    Vec3 Right() const { return Pose[0]; }
    Vec3 Up() const { return Pose[1]; }
    Vec3 Forward() const { return Pose[2]; }
    Vec3 Position() const { return Pose[3]; }
    Mat4 ViewProjection() const { return Projection * glm::inverse(Pose); }
    /// The unit direction in which a point is seen.
    Vec3 Towards(Vec3 point) const;
};

/// What the renderers have to draw for one pass of one camera: culled, and in drawing order.
class DrawList {
public:
    struct Item {
        const engine::Mesh* Mesh = nullptr;
        engine::Mesh::Part Part;
        const engine::Material* Material = nullptr;
        const Texture* MainTexture = nullptr;
        const Renderer* Source = nullptr;
        Mat4 World;
        size_t FirstBone = 0;  ///< in `Bones`
        size_t BoneCount = 0;
        float Distance = 0;
        int Layer = 0;
        bool Mirrored = false;
        /// See-through and drawn with what fades only in the way: it, or another part of a thing that it fades, such
        /// as a faded car's glass, which is then drawn over the seats behind it.
        bool WithTheFaded = false;

        /// Whether the two can be instances of one draw call.
        bool Matches(const Item& other) const;
    };

    struct RibbonPoint {
        Vec3 Position;
        float Width = 0;
        engine::Color Color;
        float U = 0;
    };

    std::vector<Item> Solid;    ///< near to far, with matching items side by side
    std::vector<Item> Blended;  ///< far to near
    std::vector<glm::mat3x4> Bones;

    /// `stepShare` is how far the frame lies into the next physics step (see `StepMotion`).
    void CollectVisible(const Viewpoint& viewpoint, float stepShare);
    /// What casts shadows inside `volume`.
    void CollectShadowCasters(const Viewpoint& viewpoint, const Frustum& volume, float stepShare);

    // For `Renderer::Draw`; all in world space.

    const Viewpoint& Viewer() const { return viewer; }
    float StepShare() const { return share; }
    void AddMesh(const Mesh& mesh, const Mat4& world, const Texture* texture = nullptr);
    void AddSkinned(const Mesh& mesh, std::span<const Mat4> poses);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);
    /// A strip that turns its face to the viewer.
    void AddRibbon(std::span<const RibbonPoint> points);
    /// Draws the current renderer where the rules have it, for geometry that does not move with its object.
    void StayInPlace() { lag = Mat4(1); }

private:
    void Collect(const Frustum& volume);
    bool IsWorthDrawing(const Renderer& renderer, const Bounds& box, float away) const;
    void AddItem(Item item, size_t materialSlot);
    void AddLooseVertex(Vec3 position, Vec2 uv, Color color);
    void JoinLastFourVertices();
    void Sort();

    Viewpoint viewer;
    float share = 1;
    bool forShadows = false;
    Mesh loose;  ///< this pass's quads and ribbons

    // The renderer being collected.
    const Renderer* source = nullptr;
    Mat4 lag;
    float distance = 0;
};

}  // namespace engine
