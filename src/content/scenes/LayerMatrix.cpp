#include "content/scenes/LayerMatrix.h"

#include "core/Game.h"
#include "engine/physics/Physics.h"

namespace game::content {
namespace {

using namespace Layer;

constexpr int LayerCount = 32;
constexpr LayerMask People = MaskOf({Character, Ragdoll});
constexpr LayerMask Movers = People | MaskOf({Default, IgnoreRaycast, SmallDynamic, BigDynamic});

struct Restriction {
    int Layer;
    LayerMask MeetsOnly;
};

/// Two layers meet unless the row of either rules it out.
constexpr Restriction Restrictions[] = {
    {UI, 0},
    {Map, 0},
    {AimHalo, 0},  // a crowd's halos would otherwise meet the whole crowd, and no one hears of it
    {CameraOnly, 0},
    {Water, Movers},
    {CharacterSensor, People},
    {TrafficSensor, People | MaskOf({BigDynamic})},
    {ObstacleSensor, People | MaskOf({SmallDynamic, BigDynamic, SimpleStaticObject, ComplexStaticObject})},
    {HeroSensor, People | MaskOf({BigDynamic, Pickup})},
    {Pickup, MaskOf({HeroSensor, BigDynamic})},
    {VehicleSensor, MaskOf({BigDynamic})},
    {RiderSensor, Scenery},
    {DriverSensor, People | MaskOf({BigDynamic, TrafficPseudoObstacles})},
    {TrafficPseudoObstacles, MaskOf({DriverSensor})},
};

}  // namespace

void SetUpLayerMatrix() {
    for (const Restriction& row : Restrictions) {
        for (int other = 0; other < LayerCount; ++other) {
            if (!HasLayer(row.MeetsOnly, other)) Physics::SetLayersMeet(row.Layer, other, false);
        }
    }
}

}  // namespace game::content
