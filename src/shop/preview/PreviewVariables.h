#pragma once

#include "core/Game.h"

namespace game {

enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh,
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// The number is the dummy animator's "AnimationType".
// clang-format off
enum class PreviewAnimType {
    None = -1, Idle, Rifle, Pistol, Melee, Shotgun, Minigun, RPG, Braslet, Body, Hands, Legs, Knife, BaseBoll,
    ShowMeThatShit, AXE, IronFly, ShootRope, SuperLanding, ClimbWalls, SuperKick,
};
// clang-format on
/// Nothing chooses by it.
enum class PreviewAnimationType { Idle };

/// How the shop's room presents an item.
struct PreviewVariables {
    Template PreviewModel;
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;  ///< metres back from the viewpoint
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vec3 PositionOffset;  ///< moves both the model and the dummy
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

}  // namespace game
