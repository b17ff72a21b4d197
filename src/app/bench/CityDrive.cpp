/*
 * Carries the main camera along a fixed route through the city, one engine frame at a time, for
 * benchmarks to time or draw. The constructor lays out the route and its length, switches the
 * camera manager off so that it does not move the eye as well, and thickens the traffic. Advance
 * then turns distance travelled into positions through PointAt, and the destructor hands the
 * camera back.
 */
#include "app/bench/CityDrive.h"

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "ui/settings/QualityManager.h"
#include "world/traffic/TrafficManager.h"

namespace game::app::bench {
namespace {

/// Crossings, as (x, z): up the avenue, round the park, through the suburb and downtown to the docks and the robot
/// quarter.
constexpr Vec2 Turns[] = {{0, -240}, {0, 170},  {-240, 170}, {-240, -90}, {-90, -90},  {-90, 0},
                          {310, 0},  {310, 90}, {170, 90},   {170, -170}, {-170, -170}};

constexpr float Speed = 20;  ///< m/s
constexpr float LaneOffset = 3;
constexpr float EyeHeight = 3;
constexpr float LookAhead = 15;

}  // namespace

CityDrive::CityDrive(Driver& game) : driver(game) {
    for (const Vec2& turn : Turns) route.emplace_back(turn.x, 0, turn.y);
    for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
    SceneObject::FindInScene<CameraManager>()->SetEnabled(false);
    TrafficManager::Instance().ChangeTrafficDensity(QualityManager::MostInStreet);
}

CityDrive::~CityDrive() {
    if (const auto manager = SceneObject::FindInScene<CameraManager>()) manager->SetEnabled(true);
}

bool CityDrive::Advance(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        travelled += Speed * float(Engine::FrameSeconds);
        SceneObject& eye = Camera::Main()->Object();
        eye.SetPosition(WithY(PointAt(travelled), EyeHeight));
        eye.LookAt(WithY(PointAt(travelled + LookAhead), EyeHeight / 2));
        driver.Frames(1);
    }
    // Looked at only after the frames are played, so a long step may run past the end. The legs
    // add up to 2380 m, so the drive ends near 2365 m, after about 118 simulated seconds.
    return travelled + LookAhead < length;
}

// Spends the metres leg by leg. At 500 the first leg takes 410, which leaves 90 along the second:
// (-90, 0, 173), lane offset included. The last leg is never used up, so a point beyond the route
// lies straight ahead.
Vec3 CityDrive::PointAt(float metres) const {
    size_t leg = 1;
    for (; leg + 1 < route.size() && metres > Distance(route[leg - 1], route[leg]); ++leg)
        metres -= Distance(route[leg - 1], route[leg]);
    const Vec3 forward = Normalized(route[leg] - route[leg - 1]);
    return route[leg - 1] + forward * metres + Cross(Axis::Up, forward) * LaneOffset;
}

}  // namespace game::app::bench
