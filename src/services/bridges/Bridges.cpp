/*
 * Turns the game's calls into named method calls on the platform's side, sent to one of three
 * targets: preferences, statistics or the watchdog. Call packs the arguments and returns the
 * answer as a variant, from which the callers take the type they expect. Statistics calls go
 * through CallStatistics, which first leaves a mark in the preferences. The helpers at the end
 * convert sizes between screen and design, and switch groups of elements.
 */
#include "services/bridges/Bridges.h"

#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/Scenes.h"
#include "services/outside/Outside.h"

namespace game {
namespace {

using Value = INativeBridge::Value;
using Target = INativeBridge::Target;

// Each argument's C++ type decides which kind of value is sent, so passing an int where the
// platform expects a float changes the call.
template <class... Arguments>
Value Call(Target target, const char* method, const Arguments&... arguments) {
    return Outside::Get().Native->Call(target, method, {Value(arguments)...});
}

template <class... Arguments>
Value CallStatistics(const char* method, const Arguments&... arguments) {
    constexpr const char* UsedKey = "isSavedStatistis";
    // The mark is written and saved before the first statistics call; later calls find it set and
    // skip the write.
    if (AppPreferences::GetInt(UsedKey) == 0) {
        AppPreferences::SetInt(UsedKey, 1);
        AppPreferences::Save();
    }
    return Call(Target::Statistics, method, arguments...);
}

// Asks for the active scene instead of using the name it is given, so StartListening can call it
// with an empty one.
void ReportScene(const std::string& /*loaded*/) {
    const std::string noLevel = "-2";  // for both the loaded and the unlocked level
    CallStatistics("CurrentLoadedScene", Scenes::ActiveName(), noLevel, noLevel);
}

// A 1920 x 1080 screen gives 1.5 on both axes, so getMWidth turns 100 into 150 and getRWidth turns
// 150 back into 100. The axes are scaled separately, so a screen of another shape gives two
// different factors.
Vec2 ScreenPerDesign() {
    return App::ScreenSize() / Vec2(1280, 720);
}

}  // namespace

namespace AppPreferences {

constexpr Target Store = Target::Preferences;

std::string GetString(const std::string& key, const std::string& fallback) {
    // std::get throws when the answer holds another type, here and in the other getters.
    return std::get<std::string>(Call(Store, "getString", key, fallback));
}
int GetInt(const std::string& key, int fallback) {
    return std::get<int>(Call(Store, "getInt", key, fallback));
}
float GetFloat(const std::string& key, float fallback) {
    return std::get<float>(Call(Store, "getFloat", key, fallback));
}
void SetString(const std::string& key, const std::string& value) {
    Call(Store, "putString", key, value);
}
void SetInt(const std::string& key, int value) {
    Call(Store, "putInt", key, value);
}
void SetFloat(const std::string& key, float value) {
    Call(Store, "putFloat", key, value);
}
bool HasKey(const std::string& key) {
    return std::get<bool>(Call(Store, "contains", key));
}
void DeleteKey(const std::string& key) {
    Call(Store, "remove", key);
}
void DeleteAll() {
    Call(Store, "clear");
}
void Save() {
    Call(Store, "apply");
}

}  // namespace AppPreferences

namespace Pelloran {

void PrefListner::StartListening() {
    // The running scene is reported by hand, since the handler added next hears only of later
    // loads.
    ReportScene({});
    Scenes::Loaded().Add(ReportScene);
}

void PrefListner::SetHandler(const std::string& handler) {
    CallStatistics("SetHandler", handler);
}
void PrefListner::UpdateWaitTime(int value) {
    CallStatistics("updateWaitTime", value);
}
void PrefListner::ReadyToClose(const std::string& first, const std::string& second) {
    CallStatistics("ReadyToClose", first, second);
}
void PrefListner::CancelToClose() {
    CallStatistics("CancelToClose");
}

std::string PrefListner::GetStatistics() {
    const Value answer = CallStatistics("GetStatistics");
    // An answer that is not a list gives an empty text. The entries "a" and "b" give "a_b".
    const auto* entries = std::get_if<std::vector<std::string>>(&answer);
    std::string joined;
    for (std::size_t i = 0; entries && i < entries->size(); ++i) joined += (i > 0 ? "_" : "") + (*entries)[i];
    return joined;
}

void UseOfPrefListner::OnCreate() {
    Object().KeepAcrossLoads();
    PrefListner::StartListening();
}

}  // namespace Pelloran

void ResponsivenessHeartbeat::OnStart() {
    // The watchdog gets its context before it is started; the ticks follow from OnFrame.
    Call(Target::Watchdog, "setContext");
    Call(Target::Watchdog, "startWatchdog");
}

void ResponsivenessHeartbeat::OnFrame() {
    Call(Target::Watchdog, "tic");
}

namespace AppController_Pendrax {

float getMWidth(float designWidth) {
    return designWidth * ScreenPerDesign().x;
}
float getMHeight(float designHeight) {
    return designHeight * ScreenPerDesign().y;
}
float getRWidth(float screenWidth) {
    return screenWidth / ScreenPerDesign().x;
}
float getRHeight(float screenHeight) {
    return screenHeight / ScreenPerDesign().y;
}

// Despite the name, true switches the objects on and false switches them off.
void ButtonsOff(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const auto& object : objects) object->SetOn(on);
}

void CollidersOff(const std::vector<Ref<SceneObject>>& objects, bool on) {
    // Only the pointer's effect changes; the object itself stays on. Each object needs a Graphic.
    for (const auto& object : objects) object->Find<Graphic>()->BlocksPointer = on;
}

}  // namespace AppController_Pendrax
}  // namespace game
