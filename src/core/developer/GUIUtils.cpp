/*
 * Draws one labelled row per call: LeadWith puts down the label and the control follows on the
 * same row. The sliders and vector fields edit, check and compare the values here, while Toggle
 * and String pass on what the panel reports. Popup::List keeps its open state and its choice in
 * the caller's variables, so nothing is remembered here between calls.
 */
#include "core/developer/GUIUtils.h"

#include "engine/gui/DevPanel.h"

namespace game {
namespace {

constexpr float NumberFieldWidth = 70;

void LeadWith(std::string_view label, float width = GUIUtils::labelMaxWidth) {
    DevPanel::Label(label);
    DevPanel::SameRow(width);
}

template <class Vector>
bool EditVector(std::string_view label, Vector& vector) {
    const Vector before = vector;
    LeadWith(label);
    bool parses = true;
    for (int i = 0; i < Vector::length(); ++i) {
        if (i > 0) DevPanel::SameRow();
        std::string text = fmt::format("{}", vector[i]);
        DevPanel::TextField("", text, NumberFieldWidth);
        char* end = nullptr;
        const float number = std::strtof(text.c_str(), &end);
        // strtof stops at the first character it can't use, so "1.5x" is refused, as are "inf" and
        // "nan". Once false, `parses` stays false: with a bad y, x is still taken.
        parses = parses && !text.empty() && *end == '\0' && std::isfinite(number);
        if (parses) vector[i] = number;
    }
    return !IsZero(vector - before);
}

}  // namespace

bool GUIUtils::SliderEdit(std::string_view label, float min, float max, float& value) {
    float edited = value;
    LeadWith(label);
    DevPanel::Slider("", edited, min, max);
    edited = Clamp(edited, min, max);
    // exchange stores the new value and hands back the old one for the comparison.
    return std::exchange(value, edited) != edited;
}

bool GUIUtils::SliderEdit(std::string_view label, int min, int max, int& value) {
    auto slid = static_cast<float>(value);
    LeadWith(label, 0);
    DevPanel::Slider("", slid, static_cast<float>(min), static_cast<float>(max));
    // The slider works in floats; 3.9 counts as 3.
    const int edited = std::clamp(TruncateToInt(slid), min, max);
    return std::exchange(value, edited) != edited;
}

bool GUIUtils::Toggle(std::string_view label, bool& value) {
    LeadWith(label);
    return DevPanel::Toggle("", value);
}

bool GUIUtils::String(std::string_view label, std::string& input) {
    LeadWith(label);
    return DevPanel::TextField("", input);
}

bool GUIUtils::Vector2(std::string_view label, Vec2& input) {
    return EditVector(label, input);
}

bool GUIUtils::Vector3(std::string_view label, Vec3& input) {
    return EditVector(label, input);
}

bool Popup::List(bool& showList, int& listEntry, std::string_view buttonContent, const std::vector<std::string>& list,
                 const std::function<void()>& callBack) {
    if (DevPanel::Button(buttonContent)) showList = !showList;
    for (size_t i = 0; showList && i < list.size(); ++i) {
        if (!DevPanel::Button(list[i])) continue;
        listEntry = static_cast<int>(i);
        // Closed before the call, so the callback sees the final state and may open the list
        // again.
        showList = false;
        callBack();
        return true;
    }
    return false;
}

}  // namespace game
