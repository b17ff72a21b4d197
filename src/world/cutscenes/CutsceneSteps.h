#pragma once

#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"
#include "world/cutscenes/CutsceneManager.h"

namespace game {

/// Takes the hero over and walks him to a point, once he is on his feet.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    float MoveSpeed = 1;  ///< as a push of the stick
    Ref<SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    /// Where the hero's own step would be.
    int Priority() const override { return 10; }
    void OnPhysicsStep() override;
    Routine Walk();
    void SetSteered(bool steered);

    Ref<Player> player;
    InputFilter velocityFilter{10, 1};
    bool isSteering = false;
};

/// Fades the cutscene panel's veil from one colour to another, faster and faster.
class AnimatePanel : public Cutscene {
public:
    Color StartColor, EndColor;
    float TimeOut = 0;  ///< seconds
    float Speed = 1;

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    void OnFrame() override;

    Ref<Image> img;
    float timer = 0;
};

/// Holds the camera at a point, in a mode of its own.
class CustscenCameraControl : public Cutscene {
public:
    TemplateOf<game::CameraMode> CameraMode;
    Ref<SceneObject> CameraPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    void OnLateFrame() override;
    bool NextFrameHoldsCamera() const;

    Ref<game::CameraMode> cameraMode;
    bool isChangeMode = true;
};

/// Turns the camera after its target without moving it.
class WatchingCameraMode : public CameraMode {
public:
    float LookHeight = 1.2f;

    Modes::Type Type() const override { return Modes::Type::None; }
    void GameUpdate() override {}
    void PostUpdate() override { View().LookAt(Target->Position() + Axis::Up * LookHeight); }
};

}  // namespace game
