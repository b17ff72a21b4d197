/*
 * Builds the three-dimensional room that is seen behind the shop's panels and hands its parts to a
 * PreviewManager. BuildShopRoom makes the manager, then a "Room" child that is off, and the
 * helpers fill that child with viewpoints, stands, crates, dust, the dummy and the camera. The
 * manager gets them as maps from camera, dummy and item positions to scene objects, so a position
 * is usable only if it has an entry there. The viewpoints must exist before the camera, which
 * starts at one of them.
 */
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/DressingPoints.h"
#include "content/catalogue/RoomModel.h"
#include "content/effects/Daylight.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/figures/Looks.h"
#include "content/hero/Powers.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "shop/preview/PrefabsSetuper.h"
#include "shop/preview/PreviewManager.h"
#include "shop/preview/PreviewParts.h"
#include "ui/effects/InterfaceEffects.h"

namespace game::content {
namespace {

using namespace Room;

constexpr Vec3 Site(0, 700, 0);  ///< out of the city's sight and shadow
constexpr float FieldOfView = 30;

/// Keeps the room as bright by night as by day.
class StudioLight : public Component {
    int Priority() const override { return 1000; }
    // The outside lighting is saved here and put back on switching off. In between it is
    // overwritten in each late frame, because a single write would last only until something else
    // set the same field.
    void OnSwitchedOn() override { outside = Environment::Current().Lighting; }
    void OnSwitchedOff() override { Environment::Current().Lighting = outside; }
    void OnLateFrame() override { Environment::Current().Lighting = {}; }

    Lighting outside;
};

/// Shows `height` metres about `subject`, which it puts in the middle of what the screen's panels leave free.
SceneObject& AddViewpoint(SceneObject& room, Vec3 subject, float height, float pitch) {
    constexpr Vec2 OffCentre(0.09f, -0.07f);  // as shares of the picture's height
    const Quat rotation = Euler(pitch, 0, 0);
    // Half the height over the tangent of half the angle: 2.3 m at 30 degrees gives 1.15 / 0.268,
    // or about 4.3 m.
    const float distance = height / 2 / std::tan(glm::radians(FieldOfView / 2));
    // The camera looks along its own z, so it is set back by the distance and shifted sideways.
    // For 2.3 m the shift is 0.207 in x and -0.161 in y, and the subject moves the opposite way in
    // the picture.
    return room.AddChild("Viewpoint", subject + rotation * Vec3(OffCentre * height, -distance), rotation);
}

void AddViewpoints(PreviewManager& preview, SceneObject& room) {
    using enum PreviewCameraPositions;
    preview.CamPositionsToTransforms = {
        {Weaponry, AddViewpoint(room, {WeaponryX, 1.55f, 0}, 2.3f, 3)},
        {Wardrobe, AddViewpoint(room, {WardrobeX, 1.13f, 0}, 3.95f, 6)},
        {WardrobeHead, AddViewpoint(room, {WardrobeX, 1.82f, 0}, 1.45f, 3)},
        {WardrobeLegs, AddViewpoint(room, {WardrobeX, 0.5f, 0}, 1.8f, 12)},
        {Counter, AddViewpoint(room, {CounterX, 1.3f, 0}, 2.1f, 10)},
        {CounterHigh, AddViewpoint(room, {CounterX, 1.2f, 0}, 2.1f, 30)},
        {Garage, AddViewpoint(room, {GarageX, 0.85f, 0}, 6.2f, 11)},
        {GarageRobot, AddViewpoint(room, {GarageX, 1.1f, 0}, 3.85f, 6)},
    };
}

void AddStands(PreviewManager& preview, SceneObject& room) {
    // One rotator serves the four stands, as the lambda below adds each to its list. Backstage is
    // made without the lambda and so does not turn.
    PreviewRotator& rotator = room.Add<PreviewRotator>();
    const auto stand = [&](float x, float height) -> Ref<SceneObject> {
        constexpr float NearlyFacing = 166;  // it turns on past the camera
        return rotator.RotatableTransforms.emplace_back(
            room.AddChild("Stand", {x, height, 0}, Euler(0, NearlyFacing, 0)));
    };
    // Made once and used in both maps, so a garage item and a dummy sent to the garage share one
    // stand and turn together.
    const Ref<SceneObject> garage = stand(GarageX, PodiumHeight);
    preview.DummyPositionsToTransforms = {{PreviewDummyPositions::None, room.AddChild("Backstage", {0, 0, 12})},
                                          {PreviewDummyPositions::Wardrobe, stand(WardrobeX, PodiumHeight)},
                                          {PreviewDummyPositions::Weaponry, stand(WeaponryX, PodiumHeight)},
                                          {PreviewDummyPositions::Garage, garage}};
    preview.ItemPositionsToTransforms = {{PreviewItemPositions::Counter, stand(CounterX, PedestalHeight)},
                                         {PreviewItemPositions::Garage, garage}};
}

/// Below the boards of guns.
void AddCrates(SceneObject& room) {
    PrefabsSetuper& crates = room.Add<PrefabsSetuper>();
    crates.Prefab = {"ShopCrate", [](SceneObject& crate) { AddMesh(crate, Room::Crate()); }};
    for (const float x : {-1.75f, 1.65f, 3.5f})
        crates.Holders.push_back(room.AddChild("Crate", {WeaponryX + x, 0, 2.1f}));
    // Comes last, when the prefab and all the holders are in place.
    crates.SetMeUp();
}

/// Gold dust over the counter. It rises in real time, since the shop pauses the game.
void AddMotes(SceneObject& room) {
    // At 8 a second, living 1.5 to 2.5 seconds, some 12 to 20 motes are in the air at once.
    Particles& motes =
        Effects::AddLayer(room.AddChild("Motes", {CounterX, PedestalHeight + 0.1f, 0}), "Dust", EffectMaterials::Halo(),
                          {.Loops = true,
                           .PerSecond = 8,
                           .Lifetime = {1.5f, 2.5f},
                           .Volume = {0.5f, 0.05f, 0.5f},
                           .Gravity = -0.25f,
                           .Size = {0.04f, 0.08f},
                           .Colors = {Palette::Gold, Palette::Gold.WithAlpha(0)}});
    Effects::AutoPlay(motes);
    motes.Object().Add<UnscaledTimeParticle>();
}

SceneObject& AddDummy(SceneObject& room) {
    SceneObject& dummy = room.AddChild("Dummy");
    const Figure figure = AddDressableFigure(dummy, Looks::Hero());
    PreviewStuffHelper& helper = dummy.Add<PreviewStuffHelper>();
    AddDressingPoints(helper, figure);
    helper.SlotRenderers.cape = AddCape(figure.Bones, Looks::Hero().Accent, Looks::Hero().Lamps);
    helper.PreviewWeaponPlaceholder = figure.RightGrip;
    // Real time for the same reason as the dust: on the game's clock the dummy would freeze while
    // the shop is open.
    dummy.Add<Animator>(DummyAnimator()).Clock = AnimatorClock::RealTime;
    dummy.Add<PrevewAnimationController>();
    PreviewIKHandler& ik = dummy.Add<PreviewIKHandler>();
    ik.leftIKHandTarget = dummy.AddChild("LeftHandTarget");
    ik.leftIKHandHint = dummy.AddChild("LeftElbowHint", {-0.6f, 0.8f, 0});
    return dummy;
}

Camera& AddCamera(SceneObject& room, const SceneObject& first) {
    // Local values can be copied because the viewpoint and the camera are both children of the
    // room.
    Camera& camera = room.AddChild("PreviewCamera", first.LocalPosition(), first.LocalRotation()).Add<Camera>();
    camera.Object().Tag = "MainCamera";
    camera.FieldOfView = FieldOfView;
    camera.FarClip = 80;
    camera.Backdrop = Backdrop::SolidColor;
    camera.BackgroundColor = Theme::Ink;
    return camera;
}

}  // namespace

PreviewManager& BuildShopRoom() {
    PreviewManager& preview = SceneObject::Create("ShopPreview", Site).Add<PreviewManager>();
    SceneObject& room = preview.Object().AddChild("Room");
    // Switched off before anything is added, so that StudioLight does not take over the city's
    // lighting until the room is shown. The manager sits on the parent and stays on.
    room.SetOn(false);
    AddMesh(room, Room::Model());
    room.Add<StudioLight>();
    Light& key = room.AddChild("KeyLight", {}, Euler(38, 28, 0)).Add<Light>();
    key.Type = LightType::Sun;
    key.Color = Daylight::Day.SunColor;

    AddViewpoints(preview, room);
    AddStands(preview, room);
    AddCrates(room);
    AddMotes(room);
    preview.ShopObject = room;
    preview.PreviewDummy = AddDummy(room);
    // Needs the map that AddViewpoints filled.
    preview.PreviewCamera = AddCamera(room, *preview.CamPositionsToTransforms.At(PreviewCameraPositions::Weaponry));
    preview.CameraLerpMult = 9;
    return preview;
}

}  // namespace game::content
