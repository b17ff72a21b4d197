// The live editor of a Config.

#include "camera/config/Config.h"
#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"

namespace game {
namespace {

constexpr Key OpenKey = Key::F2;
constexpr Key SaveKey = Key::S;
constexpr Rect WindowArea{{10, 10}, {450, 700}};
constexpr float LongestTransition = 2;  ///< seconds
constexpr float NumberFieldWidth = 70;

/// One text field for each component. A text that is not a number changes nothing.
template <class Vector>
void EditVector(std::string_view label, Vector& vector) {
    for (int i = 0; i < Vector::length(); ++i) {
        if (i > 0) DevPanel::SameRow();
        std::string text = fmt::format("{}", vector[i]);
        if (!DevPanel::TextField(i == 0 ? label : "", text, NumberFieldWidth)) continue;
        char* end = nullptr;
        const float number = std::strtof(text.c_str(), &end);
        if (!text.empty() && *end == '\0' && std::isfinite(number)) vector[i] = number;
    }
}

/// Selections are not offered.
void Edit(std::string_view label, Param& param) {
    if (auto* flag = std::get_if<bool>(&param.Value)) DevPanel::Toggle(label, *flag);
    if (auto* range = std::get_if<RangeParam>(&param.Value))
        DevPanel::Slider(label, range->value, range->min, range->max);
    if (auto* point = std::get_if<Vec3>(&param.Value)) EditVector(label, *point);
    if (auto* pair = std::get_if<Vec2>(&param.Value)) EditVector(label, *pair);
    if (auto* text = std::get_if<std::string>(&param.Value)) DevPanel::TextField(label, *text);
}

}  // namespace

void EditableConfig::OnFrame() {
    if (!App::IsDeveloper()) return;
    if (Keys::WentDown(OpenKey)) view = !view;
    if (view && Keys::WentDown(SaveKey)) SaveTheFile();
}

void EditableConfig::OnDeveloperPanel() {
    if (view && App::IsDeveloper()) DevPanel::Window(ClassName(), WindowArea, [this] { GUIWindow(); });
}

void EditableConfig::GUIWindow() {
    for (auto& [mode, table] : Params) {
        DevPanel::Separator(mode);
        for (auto& [key, param] : table) Edit(key, param);
    }
    if (Params.size() > 1) DrawTransitions();
}

void EditableConfig::DrawTransitions() {
    if (!showTransitions) DevPanel::Separator();
    DevPanel::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    DevPanel::Separator("Transitions");
    for (auto& [mode, seconds] : Transitions) DevPanel::Slider(mode, seconds, 0, LongestTransition);
}

}  // namespace game
