#pragma once

#include <string>

#include "core/Game.h"

namespace game {

class CharacterStatDisplay;

/// A value between 0 and a maximum that may regenerate: health, stamina.
class CharacterStat {
public:
    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay;  ///< optional

    explicit CharacterStat(std::string name = {}) : Name(std::move(name)) {}

    /// Refills.
    void Setup() { Setup(Max, Max); }
    /// A `max` of 0 or less keeps the present maximum.
    void Setup(float current, float max);
    /// Adds, and lets the display react to the change.
    void Change(float amount);
    /// Adds quietly.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    /// Regenerates for one physics step.
    void DoFixedUpdate();
    float RegenModifier() const { return RegenPerSecond * Time::Step; }

private:
    static constexpr float SlowUpdatePeriod = 1;  ///< seconds between refreshes of the display while regenerating

    void Show();

    float untilRefresh = 0;
};

}  // namespace game
