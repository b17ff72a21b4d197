/*
 * Keeps a bounded number and passes it to an optional display: direct changes are shown at once,
 * while regeneration advances in physics steps and is shown only at intervals.
 */
#include "player/stats/CharacterStat.h"

#include "player/stats/CharacterStatDisplay.h"

namespace game {

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    // Capped by the maximum just taken, not the old one: Setup(80, 50) leaves 50 of 50.
    Current = std::min(Max, current);
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::Set(float value) {
    Current = Clamp(value, 0, Max);
    Show();
}

void CharacterStat::DoFixedUpdate() {
    if (RegenPerSecond == 0) return;
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current = std::min(Max, Current + RegenModifier());
    untilRefresh -= Time::Step;
    // The last step is always shown, or the bar would stop just short of full.
    if (untilRefresh <= 0 || Current == Max) {
        untilRefresh = SlowUpdatePeriod;
        Show();
    }
}

void CharacterStat::Show() {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace game
