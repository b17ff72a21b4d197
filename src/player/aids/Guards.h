#pragma once

#include "core/Game.h"

// Two guards that keep the hero out of buildings.

namespace engine {
class Body;
}

namespace game {

class AnimationController;

/// A trigger inside a building: a hero who gets in is put out in a street nearby.
class DontGoTrowBuilding : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Stops the hero from passing through something thin between two physics steps. It acts only while he is in the air.
class DontGoThroughThings : public Component {
public:
    LayerMask layerMask = AllLayers;
    float skinWidth = 0.1f;  ///< share of his thinnest half extent by which he may sink in
    Vec3 offset{0, 1, 0};    ///< of the guarded point from his feet

    /// For whoever moves him on purpose.
    void SetPrevPostion(Vec3 newPosition) { previousPosition = newPosition; }

private:
    static constexpr float minDeltaTime = 0.3f;  ///< seconds; after a longer gap he has not flown the way

    void OnStart() override;
    /// A teleport switches him off and on.
    void OnSwitchedOn() override { Remember(); }
    void OnPhysicsStep() override;
    void CheckWay();
    void Remember();

    Ref<Body> myRigidbody;
    Ref<Collider> myCollider;
    Ref<AnimationController> controller;
    float partialExtent = 0;
    float previousTime = 0;
    Vec3 previousPosition;
};

}  // namespace game
