/*
 * Keeps a table of named values for each mode and blends a working copy, currParams, towards the
 * current mode's table. LoadDefault has to fill the tables first, since blending looks up each key
 * in both the start values and the goal. A switch of mode takes the blended values as the new
 * start and restarts the clock, and Blend then moves them on each time it is called. The getters
 * and setters that take a mode bypass the blend and go through Own to the mode's own table.
 */
#include "camera/config/Config.h"

namespace game {
namespace {

constexpr RangeParam MissingRange{-1, -1, -1};

template <class T>
T ValueOr(const T* value, T fallback = {}) {
    return value ? *value : fallback;
}

}  // namespace

void Config::LoadDefault() {
    Params.clear();
    Transitions.clear();
    BuildDefaults();
    // Fills only the gaps, so a key that a mode's table already holds keeps its value. It runs
    // before the document is merged, so what the modes copy here are the code's defaults.
    CompleteModes();
    Deserialize(DefaultConfigPath());
    currentMode = DefaultMode;
    currParams = oldParams = Params.At(DefaultMode);
}

void Config::AddModes(std::initializer_list<const char*> modes, const Table& table) {
    for (const char* mode : modes) Params[mode] = table;
}

void Config::CompleteModes() {
    const Table defaults = Params.At(DefaultMode);
    for (auto& [mode, table] : Params) {
        if (!Transitions.Contains(mode)) Transitions[mode] = DefaultTransition;
        for (const auto& [key, param] : defaults) {
            if (!table.Contains(key)) table[key] = param;
        }
    }
}

void Config::AddMode(const std::string& cfgName) {
    if (Params.Contains(cfgName)) throw std::invalid_argument(fmt::format("The mode \"{}\" exists already", cfgName));
    // The new table starts empty, and CompleteModes then finds every key of "Default" missing and
    // copies it in.
    Params.Append(cfgName);
    CompleteModes();
}

void Config::DeleteMode(const std::string& cfgName) {
    Params.Remove(cfgName);
    Transitions.Remove(cfgName);
}

bool Config::SetCameraMode(Name mode) {
    if (mode == currentMode || !Params.Contains(mode)) return false;
    // Raised before currentMode is assigned, because its first argument is the mode being left.
    TransitionStartCallback(currentMode, std::string(mode));
    currentMode = mode;
    transitionTime = 0;
    // Starts from the blended values, not the old mode's table, so a switch in mid-blend makes no
    // jump: a value at 3 on its way from 2 to 4 sets out from 3.
    oldParams = currParams;
    return true;
}

float Config::GetTransitionTime(Name mode) const {
    const float duration = Transitions.At(mode);
    // With a duration of 0.5, 0.2 seconds give 0.4 and 0.8 seconds are capped at 1. A duration of
    // zero or less counts as finished, which also avoids dividing by it.
    return duration > 0 ? std::min(transitionTime / duration, 1.f) : 1;
}

void Config::Blend() {
    transitionTime += Time::Delta();
    const float t = GetTransitionTime(currentMode);
    if (t > 0 && t < 1) TransitCallback(currentMode, t);

    const Table& goal = Params.At(currentMode);
    // Runs on after t has reached 1, so a value written to the current mode's table later still
    // gets into currParams.
    for (auto& [key, param] : currParams) param.Interpolate(oldParams.At(key), goal.At(key), t);
}

template <class T>
const T* Config::Own(Name mode, Name key) const {
    const Table* table = Params.Find(mode);
    const Param* param = table ? table->Find(key) : nullptr;
    // get_if gives null for a value of another kind, so a wrong kind reads just like a missing
    // key.
    return param ? std::get_if<T>(&param->Value) : nullptr;
}

template <class T>
T* Config::Own(Name mode, Name key) {
    // Casting const away is sound here, as this overload is only called on a Config that is not
    // const.
    return const_cast<T*>(std::as_const(*this).Own<T>(mode, key));
}

bool Config::GetBool(Name mode, Name key) const {
    return ValueOr(Own<bool>(mode, key));
}

float Config::GetFloat(Name mode, Name key) const {
    return ValueOr(Own<RangeParam>(mode, key), MissingRange).value;
}

float Config::GetFloatMin(Name mode, Name key) const {
    return ValueOr(Own<RangeParam>(mode, key), MissingRange).min;
}

float Config::GetFloatMax(Name mode, Name key) const {
    return ValueOr(Own<RangeParam>(mode, key), MissingRange).max;
}

Vec3 Config::GetVector3(Name mode, Name key) const {
    return ValueOr(Own<Vec3>(mode, key));
}

Vec2 Config::GetVector2(Name mode, Name key) const {
    return ValueOr(Own<Vec2>(mode, key));
}

std::string Config::GetString(Name mode, Name key) const {
    return ValueOr(Own<std::string>(mode, key));
}

std::string Config::GetSelection(Name mode, Name key) const {
    const auto* selection = Own<SelectionParam>(mode, key);
    // Throws if the index lies outside the options.
    return selection ? selection->value.at(selection->index) : "";
}

void Config::SetBool(Name mode, Name key, bool value) {
    if (auto* own = Own<bool>(mode, key)) *own = value;
}

void Config::SetFloat(Name mode, Name key, float value) {
    // Replaces the value alone: min and max stay, and it is not clamped to them.
    if (auto* own = Own<RangeParam>(mode, key)) own->value = value;
}

void Config::SetVector3(Name mode, Name key, Vec3 value) {
    if (auto* own = Own<Vec3>(mode, key)) *own = value;
}

void Config::SetVector2(Name mode, Name key, Vec2 value) {
    if (auto* own = Own<Vec2>(mode, key)) *own = value;
}

void Config::SetString(Name mode, Name key, std::string value) {
    if (auto* own = Own<std::string>(mode, key)) *own = std::move(value);
}

void Config::SetSelection(Name mode, Name key, int index) {
    if (auto* own = Own<SelectionParam>(mode, key)) own->index = index;
}

void Config::SetSelection(Name mode, Name key, Name option) {
    auto* own = Own<SelectionParam>(mode, key);
    if (!own) return;
    const auto found = std::ranges::find(own->value, option);
    // The distance from the first option is the index: the third option gives 2.
    if (found != own->value.end()) own->index = static_cast<int>(found - own->value.begin());
}

}  // namespace game
