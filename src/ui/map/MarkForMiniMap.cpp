/*
 * Keeps a flat icon above the city map for the object it sits on, and swaps it for an arrow on the
 * rim when that object leaves the corner view. `Init` finds the map and draws the icon; after that
 * `OnLateFrame` corrects its place and scale and lets `CheckVisibility` choose between the two
 * sprites through `DrawArrow`. Both sprites hang under the map's object, and `drawing` stops these
 * updates while the mark is hidden.
 */
#include "ui/map/MarkForMiniMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "ui/map/MiniMap.h"
#include "world/visuals/MaterialAnimators.h"

namespace game {
namespace {

constexpr float MarkVisibleOffset = 13;     ///< metres inside the rim at which arrows stand
constexpr float ScaleCounterReduction = 8;  ///< full-screen icons grow by the camera's size over this

}  // namespace

void MarkForMiniMap::Init() {
    miniMap = MiniMap::Instance();
    if (!miniMap) return;
    // With the default corner view of 120 this is 107 metres, beyond which the arrow can replace
    // the icon.
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    iconY = SortLayer + miniMap->WorldSpace->Object().Position().y + 1;
    DrawIcon();
}

SpriteRenderer& MarkForMiniMap::CreateSprite(std::string name, TexturePtr picture, float size, float scale) {
    SceneObject& object = miniMap->WorldSpace->Object().AddChild(std::move(name)).SetLayer(Layer::Map);
    object.SetPose(OnMap(Object()), Euler(90, 0, 0));
    object.SetLocalScale(Vec3(scale));
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.Sprite = std::move(picture);
    sprite.Size = Vec2(size);
    sprite.Tint = Color;
    sprite.SortingOrder = 1 + RoundToInt(SortLayer);
    if (highLight) miniMap->m_HighLightPrefab.Copy(object).Find<CircleHighlight>()->m_ControlSpriteRender = sprite;
    return sprite;
}

void MarkForMiniMap::DrawIcon() {
    if (drawedIcon || !miniMap) return;
    drawedIcon = CreateSprite("MapIcon", IconImage, IconSize, IconScale);
    drawing = true;
}

void MarkForMiniMap::DrawArrow(Vec3 position, bool draw) {
    if (!drawing || !miniMap) return;
    if (!drawedArrow) drawedArrow = CreateSprite("ArrowIcon", ArrowImage, ArrowSize, ArrowScale);
    if (draw) {
        const float heading = RotateArrow ? Heading(Object().Position() - position) : 0;
        drawedArrow->Object().SetPose(WithY(position, iconY), Euler(90, heading, 0));
    }
    drawedArrow->Object().SetOn(draw);
    drawedIcon->Object().SetOn(!draw);
}

void MarkForMiniMap::SetDrawing(bool on) {
    drawing = on;
    // Hiding goes through the tint because `DrawArrow` already uses the objects' on state to
    // choose between icon and arrow.
    for (const Ref<SpriteRenderer>& sprite : {drawedIcon, drawedArrow}) {
        if (sprite) sprite->Tint = Color.WithAlpha(on ? 1 : 0);
    }
}

void MarkForMiniMap::SetSortLayer(float layer) {
    SortLayer = layer;
    if (!miniMap) return;
    iconY = SortLayer + miniMap->WorldSpace->Object().Position().y + 1;
    for (const Ref<SpriteRenderer>& sprite : {drawedIcon, drawedArrow}) {
        if (!sprite) continue;
        sprite->SortingOrder = 1 + RoundToInt(SortLayer);
        sprite->Object().SetPosition(WithY(sprite->Object().Position(), iconY));
    }
}

void MarkForMiniMap::RotateIcon(Vec3 eulerAngles) {
    // A mark can be told to turn before it has an icon, so it is made here; without a map there is
    // still none.
    if (!drawedIcon) Init();
    if (drawedIcon) drawedIcon->Object().SetLocalEulerAngles({0, 180, eulerAngles.y});
}

float MarkForMiniMap::CurrentScale() const {
    // At scale 20 and a full-screen size of 550 this gives 20 + 550 / 8 = 88.75, so icons stay
    // readable as the view widens.
    return IconScale + (miniMap->IsFullScreen ? miniMap->MiniMapCamera->OrthographicSize / ScaleCounterReduction : 0);
}

void MarkForMiniMap::OnLateFrame() {
    if (!drawing || !drawedIcon) return;
    SceneObject& icon = drawedIcon->Object();
    if (const Vec3 place = OnMap(Object()); LengthSquared(icon.Position() - place) > Square(0.01f))
        icon.SetPosition(place);
    if (const Vec3 scale(CurrentScale()); icon.LocalScale() != scale) icon.SetLocalScale(scale);
    if (ArrowImage && miniMap->Target) CheckVisibility();
}

void MarkForMiniMap::CheckVisibility() {
    const Vec3 viewer = OnMap(*miniMap->Target);
    const Vec3 toMark = OnMap(Object()) - viewer;
    const float distance = Length(toMark);
    // Both points lie at `iconY`, so height does not count. With a range of 107, a mark 150 metres
    // east gets its arrow 107 metres east of the viewer.
    const bool draw =
        distance > visibleRange && !miniMap->IsFullScreen && (FullMapArrow || distance < NotFullMapVisibleRange);
    DrawArrow(viewer + Normalized(toMark) * visibleRange, draw);
}

void MarkForMiniMap::OnDestroy() {
    // The sprites are children of the map's object, so they would outlive the mark if they were
    // not destroyed here.
    for (const Ref<SpriteRenderer>& sprite : {drawedIcon, drawedArrow}) {
        if (sprite) sprite->Object().Destroy();
    }
}

}  // namespace game
