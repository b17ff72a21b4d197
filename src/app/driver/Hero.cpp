// What the driver does to the hero directly.

#include "app/driver/Driver.h"
#include "camera/CameraInstance.h"
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/items/GameItem.h"

namespace game::app {
namespace {

PlayerInteractionsManager& Interactions() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions) throw std::runtime_error("there is no hero in this scene");
    return *interactions;
}

bool HasRoomToStand(Vec3 feet, const SceneObject& hero) {
    constexpr float Radius = 0.45f;
    // With its radius of 0.45 the capsule starts no lower than 0.25 m above the feet, so the floor
    // he stands on is not in the way.
    const auto inTheWay = Physics::OverlapCapsule(feet + Axis::Up * 0.7f, feet + Axis::Up * 1.5f, Radius,
                                                  ~MaskOf({Layer::CameraOnly}), Triggers::Ignore);
    // The hero's own colliders do not count, as he may already stand there. Nothing found means
    // there is room.
    return std::ranges::all_of(inTheWay, [&](const Ref<Collider>& solid) { return solid->Object().IsUnder(hero); });
}

/// The nearest free ground with a clear view of the target, on its left for choice: that is where drivers get in.
Vec3 PlaceBeside(const SceneObject& target, const SceneObject& hero) {
    constexpr LayerMask Floors = MaskOf({Layer::Terrain, Layer::Roof, Layer::ComplexStaticObject});
    const Vec3 centre = target.Position();
    // Nearest ring first, and on each ring the left side first, then right, front and back, then
    // the corners: 40 places at most.
    for (const float distance : {1.3f, 2.f, 3.f, 4.5f, 7.f}) {
        for (const float turn : {-90.f, 90.f, 0.f, 180.f, -45.f, 45.f, -135.f, 135.f}) {
            const Vec3 above = centre + DirectionOfHeading(Heading(target.Forward()) + turn) * distance + Axis::Up;
            // Starts 1 m above the target's position and reaches 6 m down, so ground up to 5 m
            // below the target is found.
            const auto ground = Physics::Raycast(above, Axis::Down, 6, Floors, Triggers::Ignore);
            if (!ground || Physics::Linecast(centre + Axis::Up, above, Floors, Triggers::Ignore)) continue;
            if (HasRoomToStand(ground->Point, hero)) return ground->Point;
        }
    }
    // With no place free, the target's own position has to do.
    return centre;
}

}  // namespace

void Driver::Go(Vec3 position) {
    Go(position, Heading(Interactions().Player()->Object().Forward()));
}

void Driver::Go(Vec3 position, float heading) {
    constexpr float Patience = 15;  // seconds in which he may get up
    PlayerInteractionsManager& interactions = Interactions();
    if (interactions.inVehicle) throw std::runtime_error("the hero is in a vehicle");
    const Ref<Player> hero = interactions.Player();
    if (!WaitUntil([&] { return hero && hero->IsActive(); }, Patience))
        throw std::runtime_error("the hero does not get up");

    const Quat rotation = Euler(0, heading, 0);
    interactions.TeleportPlayerToPosition(position, rotation);
    CameraManager& camera = *CameraManager::Instance();
    // Puts the camera 4 m behind him and 2.2 m up before the mode starts afresh: at (10, 0, 10)
    // with heading 0 it stands at (10, 2.2, 6). The mode is reset after the move, so that it does
    // not go on from the old place.
    camera.CameraObject().SetPose(position + rotation * Vec3(0, 2.2f, -4), rotation);
    camera.GetCurrentCameraMode()->Init();
    camera.GetCurrentCameraMode()->Reset();
    Frames(2);
}

void Driver::Go(std::string_view name) {
    const SceneObject& hero = Interactions().Player()->Object();
    std::vector<Ref<SceneObject>> found = Find(name);
    // Leaves out what shares the name but is no place to go to: the hero's own parts, pools, the
    // interface, the camera rig and shop items.
    std::erase_if(found, [&](const Ref<SceneObject>& object) {
        return object->IsUnder(hero) || object->Name.ends_with("_Pool") || object->Root().Name == "UI" ||
               object->Root().Name == CameraInstance::RootName || object->Find<GameItem>();
    });
    if (found.empty()) throw std::runtime_error("there is no such object");

    // The nearest to where the hero is now. The list must not be empty here, which the throw above
    // sees to.
    const Ref<SceneObject> target = std::ranges::min(
        found, {}, [&](const Ref<SceneObject>& object) { return Distance(object->Position(), hero.Position()); });
    const Vec3 place = PlaceBeside(*target, hero);
    Go(place, Heading(target->Position() - place));
}

}  // namespace game::app
