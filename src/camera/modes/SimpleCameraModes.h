#pragma once

#include "camera/modes/CameraMode.h"

namespace game {

/// Circles slowly round the body. Reads a `DeadConfig`.
class DeadCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override { InitWithConfig(); }
    void OnActivate() override;
    void PostUpdate() override;
};

/// Glides to a viewpoint beside the item on sale, paused or not. It has no configuration.
class ShopCameraMode : public CameraMode {
public:
    float Indent = -2;          ///< the viewpoint's x in the space of the item's parent
    float CameraSpeed = 0.01f;  ///< the share of the remaining way covered in each frame

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void GameUpdate() override;

private:
    void PositionFinderInit();

    Ref<SceneObject> positionFinder;
};

/// Faces the target once and then leaves the camera alone. Reads an `EmptyConfig`.
class EmptyCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override { InitWithConfig(); }
};

}  // namespace game
