/*
 * Lets the player pick a destination on the full-screen map. Opening the panel pauses the game and
 * gives the stations' marks their metro look; closing it undoes both. A tap on a mark stores the
 * destination in MetroManager and recolours the marks, and a second tap on the same mark sets off.
 * Meanwhile OnFrame makes the destination's mark pulse.
 */
#include "world/metro/MetroPanel.h"

#include "core/session/GameplayUtils.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "ui/hud/UIGame.h"
#include "ui/map/MiniMap.h"
#include "ui/panels/MenuPanelManager.h"
#include "world/metro/Metro.h"

namespace game {

void MetroMarkForMiniMap::DrawIcon() {
    constexpr float ColliderScaleRate = 2;
    // The collider and button below are added once, along with the icon, however often this is
    // called.
    if (Icon()) return;
    MarkForMiniMap::DrawIcon();
    if (!Icon()) return;
    // Twice the icon's size, to be easier to hit: an icon 20 wide takes taps over 40.
    Icon()->Object().Add<BoxCollider>(Vec3(Icon()->Size * ColliderScaleRate, 0.01f)).SetTrigger();
    Icon()->Object().Add<MarkButton>().Init(this);
}

void MetroMarkForMiniMap::MarckOnClick() {
    MetroManager& manager = MetroManager::Instance();
    if (!manager.InMetro) return;
    // A tap on another mark fails this test and just changes the destination.
    if (manager.TerminusMetro == MainMetro) return manager.TakeTheSubway();
    manager.SetTerminus(MainMetro);
    manager.MetroPanel->CheckSelected();
}

void MetroMarkForMiniMap::SetTint(engine::Color tint) {
    if (Icon()) Icon()->Tint = tint;
}

void MetroMarkForMiniMap::SetSprite(TexturePtr sprite) {
    if (Icon()) Icon()->Sprite = std::move(sprite);
}

void MetroPanel::Open() {
    if (!PlayerManager::Instance()->Player->IsDead()) MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::CheckSelected() {
    const MetroManager& manager = MetroManager::Instance();
    // All are reset first, because a former destination keeps the tint and swell its pulse had
    // reached.
    for (const Ref<Metro>& metro : manager.Metros) {
        metro->MetroMark->DisableSelected();
        metro->MetroMark->Swell = NormalScale;
    }
    if (manager.CurrentMetro) manager.CurrentMetro->MetroMark->SetCurrent();
    // Last, so that a station both current and chosen shows the selected colour.
    if (manager.TerminusMetro) manager.TerminusMetro->MetroMark->Select();
}

void MetroPanel::OnSwitchedOn() {
    UIGame::Instance->Pause();
    for (const Ref<Metro>& metro : MetroManager::Instance().Metros) metro->MetroMark->SetSprite(MetroMapSprite);
    CheckSelected();
}

void MetroPanel::OnSwitchedOff() {
    GameplayUtils::ResumeGame();
    // The scene may be going, with the panel open.
    const Ref<MiniMap> map = MiniMap::Instance();
    if (!map || !MetroManager::InstanceExists()) return;
    for (const Ref<Metro>& metro : MetroManager::Instance().Metros) {
        metro->MetroMark->SetSprite(MenuMapSprite);
        metro->MetroMark->DisableSelected();
        metro->MetroMark->Swell = 1;
    }
    map->ChangeMapSize(false);
}

void MetroPanel::OnFrame() {
    constexpr float ColorRate = 8, ScaleRate = 2;
    const Ref<Metro> terminus = MetroManager::Instance().TerminusMetro;
    if (!terminus) return;
    // Game time stands still here, so each frame counts as one physics step.
    timer = timer < AnimationSettings.timePerFrame ? timer + Time::Step : 0;
    // With timePerFrame at 2, the mark heads for the larger scale and StartColor for one second,
    // then for NormalScale and EndColor for the next.
    const bool isSwelling = timer < AnimationSettings.timePerFrame / 2;
    MetroMarkForMiniMap& mark = *terminus->MetroMark;
    mark.SetTint(Lerp(mark.Icon()->Tint, isSwelling ? AnimationSettings.StartColor : AnimationSettings.EndColor,
                      Time::Step * ColorRate));
    mark.Swell = Lerp(mark.Swell, NormalScale * (isSwelling ? AnimationSettings.Scale : 1), Time::Step * ScaleRate);
}

}  // namespace game
