/*
 * Wraps a vehicle's body and wheels for drivers that work it from outside. The constructor gathers
 * the parts once, and the setters then write straight to those wheels. Speeds of the body are in
 * m/s, while the vehicle's top speed is in km/h.
 */
#include "vehicles/ai/PilotedVehicle.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {

PilotedVehicle::PilotedVehicle(engine::Body& body)
    : Body(body), Vehicle(body.Object().Find<DrivableVehicle>()), Wheels(body.Object().FindAllBelow<Wheel>()) {
    // Without this component the list stays empty, and `SetSteerAngle` does nothing.
    if (const auto steering = body.Object().Find<SteeringWheels>()) SteeredWheels = steering->Wheels;
}

SceneObject& PilotedVehicle::Object() const {
    return Body->Object();
}

const VehicleSpecific& PilotedVehicle::Configuration() const {
    return *Vehicle->VehicleSpecificPrefab;
}

float PilotedVehicle::ForwardSpeed() const {
    return Dot(Body->Velocity(), Object().Forward());
}

float PilotedVehicle::Rightwards(Vec3 direction) const {
    // 30 degrees to the right gives 0.5. Straight ahead and straight behind both give 0, so
    // callers test for behind themselves.
    return Dot(Normalized(direction), Object().Right());
}

float PilotedVehicle::RandomCruiseSpeed(int fromPercent, int toPercent) const {
    return std::min(Vehicle->MaxSpeed * static_cast<float>(Random().Range(fromPercent, toPercent)) / 100, SpeedLimit);
}

float PilotedVehicle::SteerAngle(float fullAngle, float speed) const {
    constexpr float NoSteeringAt = 1.2f;  // times the top speed
    // At the top speed 1 - 1 / 1.2 is left, a sixth: 60 degrees become 10.
    return fullAngle * (1 - std::abs(speed) / (NoSteeringAt * Vehicle->MaxSpeed / KmhPerMps));
}

void PilotedVehicle::SetSteerAngle(float angle) const {
    for (const Ref<Wheel>& wheel : SteeredWheels) wheel->SteerAngle = angle;
}

void PilotedVehicle::SetMotorTorque(float total) const {
    // With no wheels the loop does not run, so nothing is divided by zero.
    for (const Ref<Wheel>& wheel : Wheels) wheel->MotorTorque = total / static_cast<float>(Wheels.size());
}

void PilotedVehicle::SetBrakeTorque(float each) const {
    for (const Ref<Wheel>& wheel : Wheels) wheel->BrakeTorque = each;
}

void PilotedVehicle::StartEngine(Ref<AudioSource> source) const {
    // Only cars and what derives from them have engine clips; other models stay silent.
    const auto* model = dynamic_cast<const CarSpecific*>(&Configuration());
    if (!source || !model || model->EngineSounds.empty()) return;
    source->Clip = model->EngineSounds.front();
    source->Play();
}

void PilotedVehicle::StopEngine(Ref<AudioSource> source) {
    if (!source) return;
    source->Stop();
    source->Clip = nullptr;
}

}  // namespace game
