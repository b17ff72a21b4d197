/*
 * Animates materials by writing texture offsets, colour or progress into them every frame or
 * physics step. Most components fetch their material once, when they start or are switched on, and
 * then only write to it; the ring asks its renderer anew each frame.
 */
#include "world/visuals/MaterialAnimators.h"

namespace game {
namespace {

/// Taken once and kept: asking again would copy it whenever somebody else holds it, as the camera does to fade it.
MaterialPtr TakeOwnMaterial(const SceneObject& object, size_t part = 0) {
    Renderer& renderer = *object.Find<Renderer>();
    if (part >= renderer.Materials.size()) throw std::out_of_range("The renderer has no such material");
    renderer.OwnMaterial(part);
    return renderer.Materials[part];
}

}  // namespace

void MainTextureScroller::OnStart() {
    material = TakeOwnMaterial(Object());
}

void MainTextureScroller::OnFrame() {
    // Adds up frame by frame, so a change of speed alters the pace without making the texture
    // jump.
    timeWent += Vec2(speedX, speedY) * Time::Delta();
    if (material) material->MainTiling.Offset = timeWent;
}

void New_UVScroller::OnStart() {
    material = TakeOwnMaterial(Object());
}

void New_UVScroller::OnPhysicsStep() {
    if (material) material->MainTiling.Offset = Vec2(speedx, speedy) * Time::Delta();
}

void WaterAnimator::OnStart() {
    material = TakeOwnMaterial(Object());
}

void WaterAnimator::OnFrame() {
    if (material) material->MainTiling.Offset = {0, Time::Now() * scrollSpeed};
}

void WaterUvAnimation::OnCreate() {
    water = TakeOwnMaterial(Object(), MaterialNomber);
}

void WaterUvAnimation::OnFrame() {
    if (!water) return;
    offset += (IsReverse ? -Speed : Speed) * Time::Delta();
    // Wraps to the opposite end, whichever way it runs; in reverse, the first step below 0 starts
    // again from 1.
    if (!IsReverse && offset > 1) offset = 0;
    if (IsReverse && offset < 0) offset = 1;
    water->BumpTiling.Offset = {0, offset};
    water->SwellOffset = offset;
}

void CircleHighlight::OnFrame() {
    Material& ring = m_Renderer->OwnMaterial();
    // Keeps the fraction only: at speed 2 and 3.3 s, 6.6 gives 0.6.
    ring.Progress = Repeat(Time::Real() * m_Speed, 1);
    if (m_ControlSpriteRender) ring.Color = m_ControlSpriteRender->Tint;
}

void MaterialAlphaControl::OnSwitchedOn() {
    constexpr float Duration = 3;
    material = Object().Find<Renderer>()->SharedMaterial();
    material->Color.a = 0;
    isFade = false;
    // A call left from an earlier switching on would end the new fade too soon.
    CancelCall("Delay");
    CallLater("Delay", Duration, [this] { isFade = true; });
}

void MaterialAlphaControl::OnFrame() {
    constexpr float Rate = 10;
    // Closes a share of the remaining gap: with frames of 0.02 s alpha goes 0, 0.2, 0.36.
    if (!isFade) material->Color.a = Lerp(material->Color.a, 1, Time::Delta() * Rate);
}

}  // namespace game
