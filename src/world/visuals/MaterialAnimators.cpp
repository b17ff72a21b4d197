#include "world/visuals/MaterialAnimators.h"

namespace game {

void MainTextureScroller::OnFrame() {
    timeWent += Vec2(speedX, speedY) * Time::Delta();
    renderer->OwnMaterial().MainTiling.Offset = timeWent;
}

void New_UVScroller::OnPhysicsStep() {
    Object().Find<Renderer>()->OwnMaterial().MainTiling.Offset = Vec2(speedx, speedy) * Time::Delta();
}

void WaterAnimator::OnFrame() {
    renderer->OwnMaterial().MainTiling.Offset = {0, Time::Now() * scrollSpeed};
}

void WaterUvAnimation::OnCreate() {
    const Ref<Renderer> found = Object().Find<Renderer>();
    if (MaterialNomber < 0 || MaterialNomber >= std::ssize(found->Materials))
        throw std::out_of_range(fmt::format("The renderer has no material {}", MaterialNomber));
    renderer = found;
}

void WaterUvAnimation::OnFrame() {
    if (!renderer) return;
    offset += (IsReverse ? -Speed : Speed) * Time::Delta();
    if (!IsReverse && offset > 1) offset = 0;
    if (IsReverse && offset < 0) offset = 1;
    Material& water = renderer->OwnMaterial(MaterialNomber);
    water.BumpTiling.Offset = {0, offset};
    water.SwellOffset = offset;
}

void CircleHighlight::OnFrame() {
    Material& ring = m_Renderer->OwnMaterial();
    ring.Progress = Repeat(Time::Real() * m_Speed, 1);
    if (m_ControlSpriteRender) ring.Color = m_ControlSpriteRender->Tint;
}

void MaterialAlphaControl::OnSwitchedOn() {
    constexpr float Duration = 3;
    material = Object().Find<Renderer>()->SharedMaterial();
    material->Color.a = 0;
    isFade = false;
    CancelCall("Delay");
    CallLater("Delay", Duration, [this] { isFade = true; });
}

void MaterialAlphaControl::OnFrame() {
    constexpr float Rate = 10;
    if (!isFade) material->Color.a = Lerp(material->Color.a, 1, Time::Delta() * Rate);
}

}  // namespace game
