#pragma once

#include "engine/gui/Graphic.h"
#include "player/stats/StatsManager.h"

namespace game {

struct StatIcon {
    TexturePtr Icon;
    StatsList StatType = StatsList::none;
    std::string ShowedName;
};

struct StatIconList : BaseListScriptable<StatIcon> {
    /// An empty entry for a stat without one.
    StatIcon GetDefinition(StatsList stat) const {
        const auto entry = std::ranges::find(m_Details, stat, &StatIcon::StatType);
        return entry != m_Details.end() ? *entry : StatIcon{};
    }
};

/// What a worn item adds to a stat.
struct StatAttribute {
    StatsList StatType = StatsList::none;
    float value = 0;

    float GetStatValue() const { return value; }
};

/// One row of a skin's stats in the shop.
class StatView : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> NameText;
    Ref<Text> ValueText;

    void SetIcon(TexturePtr sprite) { Icon->Sprite = std::move(sprite); }
    void SetNameStat(std::string text) {
        for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        NameText->SetText(std::move(text));
    }
    void SetValue(float value) { ValueText->SetText(fmt::format("{}{:.2f}", value > 0 ? "+" : "", value)); }
};

}  // namespace game
