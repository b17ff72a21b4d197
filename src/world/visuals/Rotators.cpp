/*
 * Turns objects once a frame, by a fixed step or to match or face a camera; the container made at
 * creation is what later frames turn.
 */
#include "world/visuals/Rotators.h"

#include "engine/render/Camera.h"

namespace game {

void RotateObject::OnFrame() {
    Vec3 turn;
    turn[static_cast<int>(rotateAngle)] = speed;
    Object().Rotate(turn);
}

void BillBoard::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void Billboard::OnCreate() {
    if (AutoInitCamera) Camera = engine::Camera::Main();
    view = Camera->Object();
    // It stands at the object's own position, so turning it doesn't swing the object aside.
    container = SceneObject::Create("Billboard_" + Object().Name, Object().Position());
    container->SetParent(Object().Parent());
    Object().SetParent(container);
}

void Billboard::OnFrame() {
    if (Active && container && view) container->SetRotation(LookRotation(-view->Forward(), view->Up()));
}

}  // namespace game
