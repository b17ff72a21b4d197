/*
 * Follows the shop's opening and closing events to switch the room and the cameras, and sets the
 * scene anew for each item. ShowItem places the dummy and the camera, drops the last model, resets
 * the preview loadout, lets SetNewItem change it or stand a model up, and then dresses the dummy
 * from the result. Unless told to jump, MoveCameraTo only records a target; OnFrame carries the
 * camera there over many frames and, if UseFadeOut is set, draws the veil. Both go by needToMove.
 */
#include "shop/preview/PreviewManager.h"

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "player/services/PlayerManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemAbility.h"
#include "shop/equipment/StuffHelper.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/preview/PreviewParts.h"

namespace game {
namespace {

// A position without an entry is logged and gives an empty reference. Callers must test for it;
// here they then leave the dummy or camera where it is, or show no model.
template <class Position>
Ref<SceneObject> GetTransform(const OrderedMap<Position, Ref<SceneObject>>& places, Position position) {
    if (const Ref<SceneObject>* place = places.Find(position)) return *place;
    Log::Info("Для выбранной позиции не задан соответствующий трансформ!");
    return {};
}

// Local values are copied, so the two objects coincide in the world only if their parents do.
void CopyTransform(const SceneObject& from, SceneObject& to) {
    to.SetLocalPose(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

// Checks that the item's class agrees with the Type that the caller switched on. A mismatch is
// logged and gives null, and the item is then not shown.
template <class T>
const T* Expected(const GameItem& item, const char* kind) {
    const T* typed = dynamic_cast<const T*>(&item);
    if (!typed) Log::Warning("Trying to preview unknown item as {}.", kind);
    return typed;
}

// Returns a reference into the shop's own background image, so assigning to it changes the screen
// directly.
float& VeilAlpha() {
    return ShopManager::Instance()->Links.Background->Color.a;
}

}  // namespace

void PreviewManager::OnCreate() {
    instance = this;
    previewHelper = PreviewDummy->Find<PreviewStuffHelper>();
    ShopManager& shop = *ShopManager::Instance();
    if (!shop.isMainMenu) CopyHerosDressingPoints();
    shop.ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
    shop.ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosed);
    ShopObject->SetOn(false);
    // The shop may have opened before this room existed. Its event has then gone by, so the same
    // steps are taken by hand.
    if (!ShopManager::IsOpen()) return;
    OnShopOpening();
    ShowItem(*shop.CurrentItem());
}

void PreviewManager::CopyHerosDressingPoints() {
    PlayerManager& players = *PlayerManager::Instance();
    if (!players.DefaultStuffHelper) {
        Log::Info("Default null Assigning null");
        players.DefaultStuffHelper = players.CurrentStuffHelper;
    }
    const StuffHelper& hero = *players.DefaultStuffHelper;
    previewHelper->DefaultClotheses = hero.DefaultClotheses;
    // Placeholders are paired by index: the dummy must list them in the hero's order and have at
    // least as many.
    for (size_t i = 0; i < hero.Placeholders.size(); ++i)
        CopyTransform(*hero.Placeholders[i], *previewHelper->Placeholders.at(i));
}

void PreviewManager::OnShopOpening() {
    ShowRoom(true);
    ResetRotators();
}

void PreviewManager::OnShopClosed() {
    ShowRoom(false);
}

void PreviewManager::ShowRoom(bool on) {
    ShopObject->SetOn(on);
    PreviewCamera->Order = on ? 2 : -2;
    // Whichever camera serves outside the shop is switched opposite to the room: the menu's if one
    // is set, otherwise the CameraManager's, if there is one.
    if (MainMenuCamera) {
        MainMenuCamera->SetOn(!on);
    } else if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->SetCameraStatus(!on);
    }
}

void PreviewManager::ResetRotators() {
    Object().FindBelow<PreviewRotator>(Search::IncludeOff)->ResetRotators();
}

void PreviewManager::ShowItem(const ShopItem& entry, bool showOrigin) {
    const PreviewVariables& preview = entry.GameItem->PreviewVariables;
    MoveDummyTo(preview.DummyPosition, preview.PositionOffset);
    MoveCameraTo(preview.CameraPosition, preview.AdditionalCameraDistance);
    if (currentPreviewObject) {
        currentPreviewObject->SetOn(false);  // or it would be drawn once more
        currentPreviewObject->Destroy();
    }
    // Clears what the previous item put on. With showOrigin nothing is added afterwards, so the
    // dummy wears just the hero's skin.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(*entry.GameItem);
    // SetNewItem changes only the loadout for things that are worn; these two calls bring it onto
    // the dummy and so must come after it.
    StuffManager::UpdateAllAccesories(*previewHelper, PreviewLoadout);
    StuffManager::UpdateClothes(*previewHelper, PreviewLoadout);
    PreviewDummy->Find<PrevewAnimationController>()->SetPreviewAnimation(preview.PreviewAnimation);
}

void PreviewManager::ResetPreviewLoadout() {
    PreviewLoadout = {};
    PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout->Skin;
}

void PreviewManager::SetNewItem(const GameItem& item) {
    const PreviewVariables& preview = item.PreviewVariables;
    switch (item.Type) {
        case ItemsTypes::Weapon:
            // The cast serves only as a check. The model goes into the dummy's hand without an
            // offset, because PositionOffset has already moved the dummy.
            if (Expected<GameItemWeapon>(item, "weapon"))
                ShowModel(preview.PreviewModel, previewHelper->PreviewWeaponPlaceholder, {});
            return;
        case ItemsTypes::Clothes:
            if (const auto* clothes = Expected<GameItemClothes>(item, "skin")) TryOn(*clothes);
            return;
        case ItemsTypes::Accessory:
            if (const auto* accessory = Expected<GameItemAccessory>(item, "accessory")) TryOn(*accessory);
            return;
        case ItemsTypes::Ability:
            if (const auto* ability = Expected<GameItemAbility>(item, "ability")) {
                // An ability is shown by the skins that belong to it. A model is optional here, so
                // it is tested first to avoid the log line about a missing one.
                for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) TryOn(*skin);
                if (preview.PreviewModel) ShowDefaultPreview(preview);
            }
            return;
        default: ShowDefaultPreview(preview);
    }
}

void PreviewManager::TryOn(const GameItemSkin& skin) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        // A worn piece is taken off all its slots, not just the contested one, so that no part of
        // it stays behind. If it spans Head and a second slot and the new piece needs only Head,
        // both are set to 0 and then Head gets the new ID.
        if (const auto worn = StuffManager::ItemInSkinSlot(slot).As<GameItemSkin>())
            PreviewLoadout.PutSkin(worn->OccupiedSlots, 0);
    }
    PreviewLoadout.PutSkin(skin.OccupiedSlots, skin.ID);
    // As the hero wears them: a piece such as the winged heels shows only through its accessories.
    if (const auto* clothes = dynamic_cast<const GameItemClothes*>(&skin)) {
        for (const auto& accessory : clothes->RelatedAccesories) TryOn(*accessory);
    }
}

void PreviewManager::ShowDefaultPreview(const PreviewVariables& preview) {
    ShowModel(preview.PreviewModel, GetTransform(ItemPositionsToTransforms, preview.ItemPosition),
              preview.PositionOffset);
}

void PreviewManager::ShowModel(const Template& model, Ref<SceneObject> stand, Vec3 offset) {
    if (!model) return Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
    // Stands that come from GetTransform have had their absence logged there.
    if (!stand) return;
    currentPreviewObject = model.Copy(stand);
    currentPreviewObject->SetLocalPose(offset, {});
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, Vec3 offset) {
    const Ref<SceneObject> stand = GetTransform(DummyPositionsToTransforms, position);
    if (!stand) return;
    PreviewDummy->SetParent(stand, Keep::LocalPose);
    // Set outright after the change of parent, so the offset counts from the new stand and those
    // of earlier items do not add up.
    PreviewDummy->SetLocalPose(offset, {});
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float addDistance, bool immediatly) {
    const Ref<SceneObject> viewpoint = GetTransform(CamPositionsToTransforms, position);
    // The camera is already bound for this view; going on would start the glide and the veil over
    // again.
    if (!viewpoint || (viewpoint == cameraTargetTransform && addDistance == currentAddCameraDistance)) return;
    if (immediatly) {
        CopyTransform(*viewpoint, PreviewCamera->Object());
        // A jump has no glide to cover, so the veil goes at once.
        VeilAlpha() = 0;
    }
    cameraTargetTransform = viewpoint;
    currentAddCameraDistance = addDistance;
    needToMove = !immediatly;
    // Lets the veil thicken for this glide even if it had already peaked during one that is cut
    // short here.
    faded = false;
}

void PreviewManager::OnFrame() {
    if (needToMove) Glide();
    if (UseFadeOut) Fade();
}

// These two go by the length of a physics step, since the frame's own is 0 while the game is paused.

void PreviewManager::Glide() {
    constexpr float NearEnough = 0.01f, AlignedDegrees = 1;
    SceneObject& camera = PreviewCamera->Object();
    // A share of what remains, not a fixed distance: a step of 0.02 s times 5 gives 0.1, a tenth
    // of the rest each frame. The camera slows down and never quite arrives, hence the two
    // tolerances above.
    const float share = Time::Step * CameraLerpMult;
    // Worked out each frame, because the extra distance is measured back along the camera's own
    // view, which changes while it turns.
    const Vec3 goal = cameraTargetTransform->Position() - camera.Forward() * currentAddCameraDistance;
    const bool isFar = Distance(camera.Position(), goal) > NearEnough;
    const bool isTurned = Angle(camera.Rotation(), cameraTargetTransform->Rotation()) > AlignedDegrees;
    if (isFar) camera.SetPosition(Lerp(camera.Position(), goal, share));
    if (isTurned) camera.SetRotation(Slerp(camera.Rotation(), cameraTargetTransform->Rotation(), share));
    // Both tests were made before this frame's move, so the glide ends on the first frame that
    // begins within both tolerances.
    needToMove = isFar || isTurned;
}

void PreviewManager::Fade() {
    constexpr float Thickest = 0.95f, Gone = 0.05f;
    float& alpha = VeilAlpha();
    // The veil thickens until it peaks or the glide ends, whichever is first, and then clears.
    const bool thickens = needToMove && !faded;
    alpha = Lerp(alpha, thickens ? 1.f : 0.f, Time::Step * FadeOutSpeedMultipler);
    // Lerp only nears its ends, so thresholds decide. At a share of 0.1 alpha runs 0.1, 0.19,
    // 0.271 and passes 0.95 on the 29th frame. From then on faded holds until the veil is below
    // 0.05 and the camera rests; dropping it sooner would thicken the veil again in the same
    // glide.
    faded = thickens ? alpha >= Thickest : alpha >= Gone || needToMove;
}

}  // namespace game
