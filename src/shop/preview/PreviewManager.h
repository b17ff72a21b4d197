#pragma once

#include "shop/equipment/Loadout.h"
#include "shop/preview/PreviewVariables.h"

namespace engine {
class Camera;
}

namespace game {

class GameItem;
class GameItemSkin;
class PreviewStuffHelper;
class ShopItem;

/// Runs the room behind the shop's screen, where a dummy tries things on and a camera glides between viewpoints.
/// The dummy has a loadout of its own, so nothing changes on the hero.
class PreviewManager : public Component {
public:
    /// Empty until the room has loaded.
    static Ref<PreviewManager> Instance() { return instance; }

    Ref<SceneObject> ShopObject;  ///< the room
    Ref<SceneObject> PreviewDummy;
    Ref<Camera> PreviewCamera;
    Ref<SceneObject> MainMenuCamera;  ///< in the menu only
    float CameraLerpMult = 5;
    bool UseFadeOut = false;  ///< veils the room while the camera glides
    float FadeOutSpeedMultipler = 5;
    OrderedMap<PreviewCameraPositions, Ref<SceneObject>> CamPositionsToTransforms;
    OrderedMap<PreviewDummyPositions, Ref<SceneObject>> DummyPositionsToTransforms;
    OrderedMap<PreviewItemPositions, Ref<SceneObject>> ItemPositionsToTransforms;

    /// `showOrigin` shows the hero as he is, without the item.
    void ShowItem(const ShopItem& entry, bool showOrigin = false);
    void ResetRotators();
    void MoveDummyTo(PreviewDummyPositions position, Vec3 offset = {});
    void MoveCameraTo(PreviewCameraPositions position, float addDistance = 0, bool immediatly = false);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnShopOpening();
    void OnShopClosed();
    void ShowRoom(bool on);
    void CopyHerosDressingPoints();

    void ResetPreviewLoadout();
    void SetNewItem(const GameItem& item);
    void TryOn(const GameItemSkin& skin);
    void ShowModel(const Template& model, Ref<SceneObject> stand, Vec3 offset);
    void ShowDefaultPreview(const PreviewVariables& preview);
    void Glide();
    void Fade();

    static inline Ref<PreviewManager> instance;
    Ref<PreviewStuffHelper> previewHelper;
    Loadout PreviewLoadout;
    Ref<SceneObject> currentPreviewObject;
    Ref<SceneObject> cameraTargetTransform;
    float currentAddCameraDistance = 0;
    bool needToMove = false;
    bool faded = false;  ///< the veil has been at its thickest during this glide
};

}  // namespace game
