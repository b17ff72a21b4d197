#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/StepMotion.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// The base of all that is drawn in the world. It shows while it is enabled and its object is on.
class Renderer : public Component {
public:
    /// One for each part of the mesh; the last serves for any further parts. They are shared with
    /// whoever else holds them.
    std::vector<MaterialPtr> Materials{engine::Materials::Standard()};
    Color Tint;                ///< multiplies the colours of this renderer alone; an alpha below 1 fades it
    bool CastsShadows = true;  ///< only what is opaque and lit ever does
    bool ReceivesShadows = true;
    /// Among see-through things, higher is drawn over lower, then near over far; what fades only in the way comes after
    /// them all (`Material::FadesOnlyInTheWay`).
    int SortingOrder = 0;
    /// Metres from the camera to the nearest point of its bounds. What would be a speck is left out anyway.
    float DrawDistance = Infinity;
    float ShadowDistance = Infinity;  ///< likewise, for its shadow

    const MaterialPtr& SharedMaterial() const { return Materials.at(0); }
    void SetMaterial(MaterialPtr material) { Materials = {std::move(material)}; }
    /// The material of a part, copied first if anybody else holds it, so that changes stay with this renderer.
    Material& OwnMaterial(size_t part = 0);

    virtual Bounds WorldBounds() const = 0;

    /// Those that are on, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    friend class DrawList;
    friend class Graphics;

    /// False saves measuring the bounds of an idle effect.
    virtual bool HasAnythingToDraw() const = 0;
    virtual void Draw(DrawList& list) const = 0;

    virtual void BeginStep() { motion.BeginStep(Object()); }
    virtual void EndStep() { motion.EndStep(); }

    size_t place = 0;  ///< in `All`
    StepMotion motion;
    int lastDrawnFrame = -1;  ///< only what is in sight has its motion followed
};

/// Renderers that share a mesh and its materials are drawn in one call.
class MeshRenderer : public Renderer {
public:
    MeshPtr Mesh;

    Bounds WorldBounds() const override;

private:
    bool HasAnythingToDraw() const override { return Mesh != nullptr; }
    void Draw(DrawList& list) const override;
};

/// A mesh that bends with scene objects (see `MeshBuilder::Bone`), wherever those are.
class SkinnedRenderer : public Renderer {
public:
    static constexpr size_t MaxBones = 64;

    MeshPtr Mesh;
    std::vector<Ref<SceneObject>> Bones;
    std::vector<Mat4> InverseBindPoses;  ///< for each bone, from the mesh's space to the bone's

    /// Takes the bones as they stand now, relative to this object, as the pose that the mesh was modelled in.
    void Bind(std::vector<Ref<SceneObject>> bones);

    /// Roomy enough for any pose.
    Bounds WorldBounds() const override;

private:
    bool HasAnythingToDraw() const override;
    void Draw(DrawList& list) const override;
    void BeginStep() override;
    void EndStep() override;

    std::vector<StepMotion> boneMotions;  ///< physics steps move the bones of ragdolls and of most animators
};

/// A flat picture in its object's x and y, centred, upright when seen from -z; unlit and two-sided.
/// Its colour is `Tint`.
class SpriteRenderer : public Renderer {
public:
    TexturePtr Sprite;  ///< without one, the material alone is drawn
    Vec2 Size{1};       ///< metres at scale 1

    SpriteRenderer();
    Bounds WorldBounds() const override;

private:
    bool HasAnythingToDraw() const override { return Tint.a > 0; }
    void Draw(DrawList& list) const override;
    virtual Mat4 Placement() const;
};

/// Throws its sprite forwards, as a slide projector does, onto a flat surface `Throw` metres away.
class Projector : public SpriteRenderer {
public:
    float FieldOfView = 30;  ///< degrees
    float Throw = 2;

private:
    Mat4 Placement() const override;
};

/// Gives the object a `MeshRenderer`; without materials it gets the standard one.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials = {});

}  // namespace engine
