/*
 * Runs a timed progress bar: a repeating call fills it, and the call that finds it full cancels
 * the repetition, swaps the drilling effects for the cash and resets the bar.
 */
#include "world/respawn/ATMLoot.h"

#include "engine/gui/Graphic.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float DrillPeriod = 0.01f;  ///< seconds
// 1 / 0.001 is 1000 calls, and 1000 calls of 0.01 s make the ten seconds.
constexpr float ProgressPerPeriod = 0.001f;

}  // namespace

void ATMLoot::SHowSparks() {
    // Keeps a second start from adding another repetition while one is pending.
    if (IsCallPending("Drill")) return;
    ShootATM->SetOn(false);
    ATMPoint->SetOn(false);
    DrillParticle->SetOn(true);
    drillingUI->SetOn(true);
    CallRepeating("Drill", DrillPeriod, DrillPeriod, &ATMLoot::Drill);
}

void ATMLoot::Drill() {
    ImageSlider->FillAmount += ProgressPerPeriod;
    if (ImageSlider->FillAmount >= 1) Open();
}

void ATMLoot::Open() {
    CancelCall("Drill");
    ImageSlider->FillAmount = 0;
    ImageSlider->Object().SetOn(false);
    DrillParticle->SetOn(false);
    drillingUI->SetOn(false);
    AtmCash->SetOn(true);
    collectCash->SetOn(true);
    if (!isBottom) return;
    Object().Find<BoxCollider>()->SetEnabled(false);
    Object().Rotate({0, 90, 0});
}

}  // namespace game
