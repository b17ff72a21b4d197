#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/StepMotion.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// The six planes round what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1));

    /// May say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// What a camera shows where there is nothing.
enum class Backdrop {
    Sky,
    SolidColor,
    Nothing,  ///< the picture of the cameras before it stays
};

/// The one image effect: the picture as a pen drawing.
struct Crosshatch {
    float Time = 0;   ///< "_TimeX": seconds; makes the strokes waver
    float Width = 2;  ///< "_Distortion": pixels
};

/// Looks along its object's forward axis. Viewport points run 0..1 and screen points in pixels, both
/// from the bottom left; their z is metres in front of the camera, negative behind it.
class Camera : public Component {
public:
    float FieldOfView = 60;  ///< vertical, degrees
    float NearClip = 0.3f;   ///< metres; drawn as no less than 0.07, below which far surfaces flicker
    float FarClip = 400;
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< half the height shown, metres

    LayerMask CullingMask = AllLayers;
    engine::Backdrop Backdrop = engine::Backdrop::Sky;
    Color BackgroundColor{0, 0, 0, 1};  ///< for `Backdrop::SolidColor`
    int Order = 0;                      ///< higher is drawn later
    std::shared_ptr<Texture> Target;    ///< draws into this instead of onto the screen
    std::optional<Crosshatch> Effect;   ///< on the screen only
    /// What the camera is there to show: things that fade only in the way (`Material::FadesOnlyInTheWay`) clear the
    /// view of it. Empty: they are see-through all over.
    Bounds Subject;

    /// Set this when the camera is placed in frames after an object that moves in physics steps: the two
    /// are then drawn at the same moment. A camera that moves in physics steps itself needs nothing.
    Ref<SceneObject> Follows;

    /// The first camera that is on and whose object is tagged "MainCamera"; may be empty.
    static Ref<Camera> Main();
    /// Those that are on, oldest first.
    static const std::vector<Ref<Camera>>& All();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// The ray starts on the near clip plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// Whether the box is in view, hidden or not. Works with drawing off.
    bool Sees(const Bounds& box) const;

private:
    friend class Graphics;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    /// Half the width and height of what is shown that far away.
    Vec2 HalfExtent(float distance) const;

    StepMotion motion;
};

}  // namespace engine
