/*
 * Runs the map camera: it follows the target in the corner view, and scrolls and zooms in full
 * screen. `OnCreate` sets up the view, lays down the picture with its collider and brings back a
 * kept waypoint; `OnFrame` then picks the movement by `IsFullScreen`. Taps become rays cast down
 * on the map layer, which either set the waypoint or reach a `MarkButton`. The waypoint is also
 * held outside the component, so it survives a reload of its scene.
 */
#include "ui/map/MiniMap.h"

#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/map/MarkForMiniMap.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

constexpr float SameWaypointDistance = 64;

/// The player's own waypoint, with the scene it was set in. The scene is loaded again at his death, and the waypoint
/// comes back with it; another scene in its place, such as the menu, forgets it. It is not stored in the profile.
struct KeptWaypoint {
    std::string Scene;
    std::optional<Vec3> Position;
};
PerRun<KeptWaypoint> keptWaypoint;

void ForgetTheWaypointInAnotherScene(const std::string& scene) {
    // An added scene, such as the shop's room, loads beside the map's and takes nothing from it.
    if (scene == Scenes::ActiveName() && scene != keptWaypoint->Scene) *keptWaypoint = KeptWaypoint{};
}

// The mask is the one `CreateMapPlane` narrows to the map layer, so the city's own colliders do
// not stop the ray. Empty if nothing is hit within the far clip distance.
std::optional<RaycastHit> CastDown(const Camera& camera, Vec3 from) {
    return Physics::Raycast(from, Axis::Down, camera.FarClip, camera.CullingMask);
}

}  // namespace

void MiniMap::OnCreate() {
    if (!instance) instance = this;
    if (!Target) ResetTarget();
    ChangeMapSize(false);
    CreateMapPlane();
    RestoreUserMark();
}

void MiniMap::RestoreUserMark() {
    Scenes::Loaded().Remove(ForgetTheWaypointInAnotherScene);  // listened to once
    Scenes::Loaded().Add(ForgetTheWaypointInAnotherScene);
    if (keptWaypoint->Scene != Scenes::ActiveName() || !keptWaypoint->Position) return;
    UserMark->SetPosition(*keptWaypoint->Position);
    UserMark->SetOn(true);
}

void MiniMap::CreateMapPlane() {
    MiniMapCamera->CullingMask = MaskOf({Layer::Map});
    SceneObject& plane = WorldSpace->Object().AddChild("MapPlane").SetLayer(Layer::Map);
    SpriteRenderer& picture = plane.Add<SpriteRenderer>();
    picture.Sprite = MapTexture;
    picture.Size = WorldSpace->Size;
    picture.Tint = tintColor;
    // Gives the rays of `CastDown` something to hit where there is no icon; without it a tap on
    // the bare map could set no waypoint.
    plane.Add<BoxCollider>(Vec3(WorldSpace->Size, 0.1f)).SetTrigger();
}

void MiniMap::ResetTarget() {
    Target = PlayerInteractionsManager::Instance()->Player()->Object();
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    MiniMapCamera->Target = fullScreen ? FullPicture : CornerPicture;
    PlayerMark->SetOn(fullScreen);
    // The player's mark is placed and turned once, on opening; the corner view uses `PlayerIcon`
    // instead.
    if (!fullScreen || !Target) return;
    PlayerMark->SetPosition(Target->Position());
    PlayerMark->Find<MarkForMiniMap>()->RotateIcon(Target->EulerAngles());
}

void MiniMap::OnFrame() {
    if (Target) IsFullScreen ? ScrollAndZoom() : FollowTarget();
}

void MiniMap::FollowTarget() {
    Object().SetPosition(Flat(Target->Position()));
    // Negated because a positive turn about z runs anticlockwise on screen: a yaw of 90 becomes
    // -90, a quarter turn clockwise.
    PlayerIcon->SetLocalEulerAngles({0, 0, -Target->EulerAngles().y});
    VisibleAreaImage->SetLocalEulerAngles({0, 0, -GameCamera->EulerAngles().y});
}

void MiniMap::ScrollAndZoom() {
    const Vec3 scroll(VirtualInput::OnScreenAxis(HorizontalScrollAxis), 0,
                      VirtualInput::OnScreenAxis(VerticalScrollAxis));
    const float zoom = VirtualInput::Axis(ZoomAxis) * ZoomSpeed;
    const float oldSize = MiniMapCamera->OrthographicSize;
    const float maxSize = WorldSpace->Size.x / 2 + AdditionalBorderSize;
    const float size = Clamp(oldSize + zoom, MinOrthographicSize, maxSize);
    const Vec3 center = Flat(WorldSpace->Object().Position());
    const Vec3 current = Flat(Object().Position());

    // The size is half the height shown, so with a speed of 2 an axis value of 0.1 moves the view
    // by a tenth of its height at any zoom.
    Vec3 position = current - scroll * ScrollSpeed * oldSize;
    // The wider the view, the nearer its middle must stay to the map's. With a limit of 3000,
    // growing from 550 to 560 cuts the allowed distance from 2450 to 2440, and the pull of 10
    // metres towards the centre makes up for it. Without such zooming out, a scroll past the limit
    // is dropped.
    if (Distance(position, center) > maxSize - size)
        position = zoom > 0 && size < maxSize ? MoveTowards(current, center, zoom) : current;
    Object().SetPosition(position);
    MiniMapCamera->OrthographicSize = size;
}

void MiniMap::LocateUserMark(Vec3 pointerOffset) {
    if (PlayerInteractionsManager::Instance()->IsPlayerInMetro()) return;
    // The tap is moved to the nearest road or pavement point first, and the ray then brings that
    // point down to the map.
    const auto hit =
        CastDown(*MiniMapCamera, FindClosestTrafficPoint(MiniMapCamera->Object().Position() + pointerOffset));
    if (!hit) return;
    // Compared after that move, so a second tap need only land within 64 metres of the mark once
    // moved to a road or pavement.
    if (UserMark->IsOn() && Distance(hit->Point, UserMark->Position()) < SameWaypointDistance) {
        UserMark->SetOn(false);
        *keptWaypoint = KeptWaypoint{};
        return;
    }
    UserMark->SetPosition(hit->Point);
    UserMark->SetOn(true);
    *keptWaypoint = KeptWaypoint{Scenes::ActiveName(), hit->Point};
}

void MiniMap::MarkOnClick(Vec3 pointerOffset) {
    // Unlike for a waypoint, the tapped place is used as it is, since moving it to a road could
    // miss the icon.
    const auto hit = CastDown(*MiniMapCamera, MiniMapCamera->Object().Position() + pointerOffset);
    if (!hit) return;
    if (const Ref<MarkButton> button = hit->Object->Find<MarkButton>()) button->OnMarkClick();
}

Vec3 MiniMap::FindClosestTrafficPoint(Vec3 location) {
    const Ref<TrafficManager> traffic = TrafficManager::Find();
    if (!traffic || !traffic->Awaked()) return location;
    const RoadPoint* road = traffic->FindClosestRoadPointFullSearch(location);
    const RoadPoint* sidewalk = traffic->FindClosestPedestrianPointFullSearch(location);
    // On a tie the pavement wins. With neither found, the location comes back unchanged, as it
    // does before the traffic is ready.
    if (road && (!sidewalk || Distance(road->Point, location) < Distance(sidewalk->Point, location)))
        return road->Point;
    return sidewalk ? sidewalk->Point : location;
}

}  // namespace game
