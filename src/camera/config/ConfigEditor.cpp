// The live editor of a Config.

#include "camera/config/Config.h"
#include "core/developer/GUIUtils.h"
#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"

namespace game {
namespace {

constexpr Key OpenKey = Key::F2;
constexpr Key SaveKey = Key::S;
constexpr Rect WindowArea{{10, 10}, {450, 700}};
constexpr float LongestTransition = 2;  ///< seconds

/// Selections are not offered.
void Edit(std::string_view label, Param& param) {
    // The variant holds one kind at a time, so at most one of these tests matches. The pointers
    // reach into the parameter itself, not into a copy.
    if (auto* flag = std::get_if<bool>(&param.Value)) GUIUtils::Toggle(label, *flag);
    // The slider runs between the parameter's own limits, for instance 20 to 100 for a default
    // "FOV".
    if (auto* range = std::get_if<RangeParam>(&param.Value))
        GUIUtils::SliderEdit(label, range->min, range->max, range->value);
    if (auto* point = std::get_if<Vec3>(&param.Value)) GUIUtils::Vector3(label, *point);
    if (auto* pair = std::get_if<Vec2>(&param.Value)) GUIUtils::Vector2(label, *pair);
    if (auto* text = std::get_if<std::string>(&param.Value)) GUIUtils::String(label, *text);
}

}  // namespace

void EditableConfig::OnFrame() {
    if (!App::IsDeveloper()) return;
    // Toggled before the save test, so the save key already obeys the new state in the frame that
    // opens or closes the editor.
    if (Keys::WentDown(OpenKey)) view = !view;
    // S also walks backwards: only with the editor open does it write the document.
    if (view && Keys::WentDown(SaveKey)) SaveTheFile();
}

void EditableConfig::OnDeveloperPanel() {
    // The developer test is repeated here, as `view` stays set if developer mode ends while the
    // editor is open.
    if (view && App::IsDeveloper()) DevPanel::Window(ClassName(), WindowArea, [this] { GUIWindow(); });
}

void Config::GUIWindow() {
    for (auto& [mode, table] : Params) {
        DevPanel::Separator(mode);
        // Iterates by reference, so the widgets work on the live tables. Nothing reaches a file
        // until SaveTheFile runs.
        for (auto& [key, param] : table) Edit(key, param);
    }
    if (Params.size() > 1) DrawTransitions();
}

void Config::DrawTransitions() {
    // The plain line stands in while the list is folded; once it is open, the titled separator
    // below does the job.
    if (!showTransitions) DevPanel::Separator();
    GUIUtils::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    DevPanel::Separator("Transitions");
    for (auto& [mode, seconds] : Transitions) GUIUtils::SliderEdit(mode, 0.f, LongestTransition, seconds);
}

}  // namespace game
