#pragma once

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/config/GameConfigs.h"
#include "camera/modes/CameraMode.h"
#include "content/scenes/CameraRig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace game {

using testing::Near;

/// Moves its object in physics steps, as a body would.
class Mover : public Component {
public:
    Vec3 Velocity;

private:
    void OnPhysicsStep() override { Object().Translate(Velocity * Time::Delta()); }
};

/// The game's own rig, with its shipped tuning, behind a figure that faces +z at the origin.
class CameraTest : public testing::EngineTest {
protected:
    /// Builds the scene and lets the camera settle.
    void BuildRig() {
        {
            const BuildScope scope;
            figure = SceneObject::Create("Figure");
            figure->Tag = "Player";
            mover = figure->Add<Mover>();
            manager = content::BuildCameraRig();
            manager->CameraTarget = figure;
        }
        Wait(Settle);
    }

    static SceneObject& Box(Vec3 center, Vec3 size) {
        SceneObject& box = SceneObject::Create("Box", center);
        box.Add<BoxCollider>(size);
        return box;
    }
    /// A wall across the view whose face is that far behind the origin.
    static SceneObject& WallBehind(float distance) { return Box({0, 0, -distance - 0.5f}, {40, 40, 1}); }

    /// The camera stands no nearer its look point than the least distance, whatever the room: the tuned one is
    /// longer than the room in front of the walls that some tests put close behind the look point, and would stand
    /// the camera in them.
    void ShortenTheLeastDistance(float metres) {
        CameraCollision::Instance()->Object().Find<CollisionConfig>()->SetFloat("Default", "MinDistance", metres);
        Wait(1);
    }

    /// The figure's head point, at the origin: its feet and the configured head offset over them.
    static Vec3 HeadPoint() { return Axis::Up * CameraCollision::Instance()->GetHeadOffset(); }

    SceneObject& View() const { return manager->CameraObject(); }
    CameraMode& Mode() const { return *manager->GetCurrentCameraMode(); }
    Config& Tuning() const { return *Mode().Configuration(); }
    float Fov() const { return manager->ViewCamera->FieldOfView; }
    float Yaw() const { return Heading(View().Forward()); }
    float Pitch() const { return DeltaAngle(0, View().EulerAngles().x); }

    static constexpr float Settle = 3;  ///< seconds

    Ref<SceneObject> figure;
    Ref<Mover> mover;
    Ref<CameraManager> manager;
};

}  // namespace game
