#pragma once

#include "engine/math/Geometry.h"

/// The one table of layers. Which of them meet is in content/scenes/LayerMatrix.cpp.
namespace game::Layer {

enum : int {
    Default = 0,
    IgnoreRaycast = 2,
    Water = 4,  ///< triggers whose object's height is the surface
    UI = 5,
    Terrain = 8,               ///< streets, pavements and all other ground
    Character = 9,             ///< the capsules of the hero and of other people
    SmallDynamic = 10,         ///< props that fall over
    BigDynamic = 11,           ///< vehicles
    Ragdoll = 12,              ///< the hero's ragdoll
    SimpleStaticObject = 13,   ///< lamps, trees, fences; does the hero's ragdoll no impact damage
    ComplexStaticObject = 14,  ///< buildings
    Roof = 15,
    CharacterSensor = 16,         ///< triggers that notice people only
    TrafficSensor = 17,           ///< triggers that notice people and vehicles
    ObstacleSensor = 18,          ///< triggers that notice walls, props, people and vehicles, but not the ground
    VehicleSensor = 19,           ///< triggers that notice vehicles only
    Pickup = 20,                  ///< triggers that only the hero's sensor and vehicles meet: pick-ups, metro entrances
    Map = 21,                     ///< drawn only by the map's camera
    RiderSensor = 22,             ///< triggers that notice scenery only
    HeroSensor = 23,              ///< the trigger round the hero: notices people, vehicles and pick-ups
    TrafficPseudoObstacles = 24,  ///< triggers that traffic stops for: stop lines, the room round a person
    DriverSensor = 25,            ///< triggers that notice those, people and vehicles
    AimHalo = 26,                 ///< the triggers round fighters that the hero's aim looks for; they notice nothing
    /// What only the camera heeds: unseen shapes round what hangs over the street (awnings, lamp heads, signs) that
    /// keep it out, and the shapes, wider than what they hold, by which it passes and fades tree crowns, posts, trunks,
    /// bushes, the box round a car's model and the like, some of them drawn there too. They meet nothing, and no query
    /// but the camera's should ask for them.
    CameraOnly = 27,
};

inline constexpr engine::LayerMask Scenery = engine::MaskOf({Terrain, SimpleStaticObject, ComplexStaticObject, Roof});
/// What rays look for unless they say otherwise: neither what they should not see nor what only the camera keeps out
/// of.
inline constexpr engine::LayerMask Tangible = ~engine::MaskOf({IgnoreRaycast, CameraOnly});

}  // namespace game::Layer
