#pragma once

#include "core/Game.h"

// Components that turn their object. Speeds are degrees a second, about its own axes.

namespace engine {
class Camera;
}

namespace game {

class XyzRotator : public Component {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;

private:
    void OnFrame() override { Object().Rotate(Vec3(rotate_x, rotate_y, rotate_z) * Time::Delta()); }
};

/// Anticlockwise, seen from above.
class RotateGO : public Component {
public:
    float speed = 10;

private:
    void OnFrame() override { Object().Rotate({0, -speed * Time::Delta(), 0}); }
};

class CameraRotator : public Component {
public:
    float speed = 0;

private:
    void OnFrame() override { Object().Rotate({0, speed * Time::Delta(), 0}); }
};

class RotateObject : public Component {
public:
    enum class rotate { x, y, z };

    rotate rotateAngle = rotate::x;
    float speed = 0;  ///< degrees a frame, paused or not

private:
    void OnFrame() override;
};

/// Takes the main camera's rotation.
class BillBoard : public Component {
    void OnFrame() override;
};

/// Puts its object into a container whose front faces the camera, so that the object keeps a rotation of its own.
class Billboard : public Component {
public:
    Ref<engine::Camera> Camera;
    bool Active = true;
    bool AutoInitCamera = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> view, container;
};

}  // namespace game
