/*
 * Keeps the lights that are switched on and the one current `Environment`. A light that goes off
 * and on again moves to the end of the list, so it counts as the latest.
 */
#include "engine/render/Light.h"

#include "engine/base/PerRun.h"
#include "engine/render/Environment.h"

namespace engine {

namespace {

PerRun<std::vector<Ref<Light>>> lights;
PerRun<Environment> environment;

}  // namespace

const std::vector<Ref<Light>>& Light::All() {
    return *lights;
}
void Light::OnSwitchedOn() {
    lights->push_back(this);
}
void Light::OnSwitchedOff() {
    std::erase(*lights, Ref<Light>(this));
}

Environment& Environment::Current() {
    return *environment;
}

Lighting Lerp(const Lighting& from, const Lighting& to, float share) {
    const auto blend = [&](auto field) { return Lerp(from.*field, to.*field, share); };
    // Values are matched to fields by position, so they must follow the declaration order in
    // `Lighting`.
    return {blend(&Lighting::SkyLight), blend(&Lighting::GroundLight), blend(&Lighting::Zenith),
            blend(&Lighting::Horizon),  blend(&Lighting::Halo),        blend(&Lighting::Clouds),
            blend(&Lighting::Stars),    blend(&Lighting::NightGlow)};
}

}  // namespace engine
