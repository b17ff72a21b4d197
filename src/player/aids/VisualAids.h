#pragma once

#include "core/Game.h"

// Small components that keep the hero's accessories looking right, and three simple movers.

namespace engine {
class Animator;
class Cloth;
}  // namespace engine

namespace game {

/// Tells the wings' animator whether the hero flies and sprints.
class WingsFly : public Component {
public:
    Ref<Animator> MainAnimator;
    Ref<Animator> WingsAnimator;

private:
    void OnFrame() override;
};

/// Keeps a ragdoll's wings where they were at the start.
class RagdollWingsHelper : public Component {
    void OnStart() override;
    void OnLateFrame() override { Object().SetLocalPose(IniPos, IniRot); }

    Vec3 IniPos;
    Quat IniRot;
};

/// Restarts a cape's cloth shortly after it is switched on, when its wearer has been posed.
class CloakResetter : public Component {
public:
    Ref<Cloth> cloak;  ///< the one beside it if empty
    int Frames = 1;
    bool DebugLog = false;

private:
    void OnSwitchedOn() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = false;
};

class KunaiRotation : public Component {
public:
    float xSpeed = 0;  ///< degrees a second
    float ySpeed = 0;
    float zSpeed = 0;

private:
    void OnFrame() override { Object().Rotate(Vec3(xSpeed, ySpeed, zSpeed) * Time::Delta()); }
};

/// Bobs along its parent's z.
class FlyDemo : public Component {
public:
    float Speed = 1;   ///< seconds for each radian
    float Height = 1;  ///< metres either way

private:
    void OnFrame() override;

    float time = 0;
};

/// Drifts backwards by the frame, whatever the frame rate.
class fly : public Component {
    void OnFrame() override { Object().Translate(Object().Forward() * -0.4f); }
};

}  // namespace game
