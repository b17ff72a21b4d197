#pragma once

#include "core/Game.h"

namespace engine {
class Body;
}

namespace game {

/// A bullet that is only for show: it flies straight on.
class DummyBulletMove : public Component {
public:
    float speed = 10;  ///< m/s

private:
    void OnLateFrame() override { Object().Translate(Object().Forward() * speed * Time::Delta()); }
};

/// Keeps a loose body near its parent, and about as fast as another body.
class RigidBodySlowDown : public Component {
public:
    float MaxSpeed = 3;  ///< m/s, relative to `MainRigidbody`
    Ref<Body> MainRigidbody;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Body> rigidbody;
    Ref<SceneObject> parrantTransform;
    float StartDistanceToParant = 0;
};

/// Drifts along the world's z, and takes the colour of any trigger tagged "explosion" that it enters.
class ChangeColor : public Component {
public:
    float Speed = 0;  ///< m/s

private:
    void OnFrame() override { Object().Translate(Axis::Forward * Speed * Time::Delta()); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
