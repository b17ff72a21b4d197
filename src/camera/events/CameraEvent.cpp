/*
 * Carries out one configured camera change when a marked collider enters and takes it back on exit
 * or after a countdown. Apply records the configuration and its mode in `changed` before it acts,
 * and Restore works from that record. Parameter changes go through SmoothParam, which writes at
 * once or queues a tween that OnFrame advances. While `cameraTrigger` is set the event counts as
 * active, and further marked colliders do not apply it again.
 */
#include "camera/events/CameraEvent.h"

#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/effects/EffectManager.h"
#include "camera/modes/CameraMode.h"
#include "core/math/Interpolation.h"
#include "engine/physics/Collider.h"

namespace game {

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<CameraTrigger>()) {
        // A second marked collider neither replaces the first nor restarts the countdown.
        if (cameraTrigger) return;
        cameraTrigger = other;
        Apply();
    }
    // Anything unmarked that enters restarts the countdown too.
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnTriggerExit(Collider& other) {
    // With RestoreOnExit, the collider that set the event off has to be the one leaving; others
    // change nothing.
    Exit(RestoreOnExit && cameraTrigger == &other);
}

void CameraEvent::OnFrame() {
    // Runs before the check for an active trigger, because a gradual restore goes on after Exit
    // has cleared it.
    UpdateTweens();
    if (!cameraTrigger || !RestoreOnTimeout) return;
    restorationTimeout -= Time::Delta();
    if (restorationTimeout < 0) Exit(true);
}

void CameraEvent::Exit(bool restore) {
    // With neither restore option set, the exit of any collider rearms the event and its change
    // stays. With RestoreOnTimeout alone, leaving does nothing and the event stays active until
    // the countdown ends.
    if (restore || (!RestoreOnExit && !RestoreOnTimeout)) cameraTrigger = nullptr;
    if (restore) Restore();
}

void CameraEvent::Apply() {
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    // Without a mode or a parameter name the config stays empty, and the two configuration events
    // then do nothing.
    const Ref<Config> config = mode && !StringParam0.empty() ? mode->Configuration() : nullptr;
    changed = {config, config ? config->GetCurrentMode() : ""};

    switch (Type) {
        case EventType::Effect: EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam:
            if (config) ChangeParam();
            break;
        // Remembers whether the switch succeeded, so that Restore does not set a mode after a
        // failed one.
        case EventType::ConfigMode: paramChanged = config && config->SetCameraMode(StringParam0); break;
        case EventType::LookAt:
            if (mode && HasLookAtObjects()) oldModeType = mode->Type();
            break;
        case EventType::CustomMessage: Send(StringParam0); break;
    }
}

void CameraEvent::Restore() {
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam:
            if (changed.config) SmoothParam(oldValue);
            break;
        case EventType::ConfigMode:
            if (paramChanged && changed.config) changed.config->SetCameraMode(changed.mode);
            break;
        case EventType::LookAt:
            if (oldModeType && RestoreConfiguration && !RestoreConfigurationName.empty()) {
                CameraManager::Instance()->SetDefaultConfiguration(*oldModeType, RestoreConfigurationName);
            }
            break;
        case EventType::CustomMessage: Send(StringParam1); break;
    }
}

bool CameraEvent::HasLookAtObjects() const {
    // A side that is switched on but has no object fails the whole test, even if the other side is
    // complete.
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Send(const std::string& message) const {
    if (!CustomObject || message.empty()) return;
    for (const auto& receiver : CustomObject->FindAll<ICameraMessageReceiver>()) receiver->OnCameraMessage(message);
}

void CameraEvent::ChangeParam() {
    oldValue = Read(changed);
    // Back in before a gradual restore has ended: the value to return to is still that one's goal.
    for (const Tween& tween : tweens) {
        // Say an event eased a value from 60 to 40, and on the way back it is entered again at 50.
        // Read gives 50, but the restoring tween's goal of 60 is kept, so the next restore still
        // ends at 60. If several tweens match, the last one queued decides. Comparing the place is
        // enough, since all of them belong to this event's one parameter.
        if (tween.place == changed) oldValue.numbers = tween.t1;
    }

    // All three kinds are filled in, and Write picks the one that fits the value type. A float or
    // 2D vector replaces `numbers`, padded with zeros.
    Value value{ConfigParamBool, ConfigParamVector3, StringParam1};
    if (ConfigParamValueType == ConfigValue::Range) value.numbers = {ConfigParamFloat, 0, 0};
    if (ConfigParamValueType == ConfigValue::Vector2) value.numbers = {ConfigParamVector2, 0};
    SmoothParam(value);
}

// Needs a place with a config, as Write does; the callers check that first.
CameraEvent::Value CameraEvent::Read(const Place& place) const {
    const Config& config = *place.config;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return {.flag = config.GetBool(place.mode, StringParam0)};
        case ConfigValue::Range: return {.numbers = {config.GetFloat(place.mode, StringParam0), 0, 0}};
        case ConfigValue::Vector3: return {.numbers = config.GetVector3(place.mode, StringParam0)};
        case ConfigValue::Vector2: return {.numbers = {config.GetVector2(place.mode, StringParam0), 0}};
        case ConfigValue::String: return {.text = config.GetString(place.mode, StringParam0)};
        case ConfigValue::Selection: return {.text = config.GetSelection(place.mode, StringParam0)};
    }
    return {};
}

void CameraEvent::Write(const Place& place, const Value& value) const {
    Config& config = *place.config;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: config.SetBool(place.mode, StringParam0, value.flag); break;
        case ConfigValue::Range: config.SetFloat(place.mode, StringParam0, value.numbers.x); break;
        case ConfigValue::Vector3: config.SetVector3(place.mode, StringParam0, value.numbers); break;
        case ConfigValue::Vector2: config.SetVector2(place.mode, StringParam0, Vec2(value.numbers)); break;
        case ConfigValue::String: config.SetString(place.mode, StringParam0, value.text); break;
        case ConfigValue::Selection: config.SetSelection(place.mode, StringParam0, value.text); break;
    }
}

void CameraEvent::SmoothParam(const Value& goal) {
    const bool isNumeric = ConfigParamValueType == ConfigValue::Range || ConfigParamValueType == ConfigValue::Vector2 ||
                           ConfigParamValueType == ConfigValue::Vector3;
    // Vectors ease too: otherwise a gradual event on a vector parameter would neither change nor restore it.
    if (SmoothFloatParams && isNumeric) {
        // Starts from the value as it is now, so a restore that interrupts a change sets out from
        // the halfway value without a jump.
        tweens.push_back({changed, Read(changed).numbers, goal.numbers, SmoothTimeout});
    } else {
        Write(changed, goal);
    }
}

void CameraEvent::UpdateTweens() {
    // Every tween steps before the finished ones go: stopping the pass at the first finished one would skip the later
    // ones for a frame, and the parameter would flash to the earlier one's end value while a restore runs.
    for (Tween& tween : tweens) {
        tween.timeout -= Time::Delta();
        // The time left runs down while t runs up: with a SmoothTimeout of 2 and 1.5 seconds left,
        // t is 0.25. Older tweens write first, so the newest one on the same parameter has the
        // last word.
        const float t = 1 - InverseLerp(0, SmoothTimeout, tween.timeout);
        if (tween.place.config) Write(tween.place, {.numbers = Interpolation::LerpS(tween.t0, tween.t1, t)});
    }
    // A tween whose time has just run out has already been written once more above.
    std::erase_if(tweens, [](const Tween& tween) { return tween.timeout < 0; });
}

}  // namespace game
