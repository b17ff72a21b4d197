/*
 * Builds two widgets out of Ui pieces and binds each figure to a player value. ShowValue puts a
 * display component on the text's own object and links the two, so the builders need no update
 * code. Sizes derive from `place.SizeDelta.y`, so pass a place with a real height.
 */
#include "content/screens/PlayerWidgets.h"

#include "ui/hud/PlayerInfoDisplays.h"

namespace game::content {
namespace {

void ShowValue(Text& text, PlayerInfoType type) {
    PlayerIntInfoDisplay& display = text.Object().Add<PlayerIntInfoDisplay>();
    display.InfoType = type;
    display.TextLink = text;
}

}  // namespace

SceneObject& AddPurse(SceneObject& parent, const Ui::Place& place) {
    const float height = place.SizeDelta.y;
    SceneObject& purse = Ui::Row(parent, "Purse", place, Anchor::Right, 12);
    ShowValue(Ui::Chip(purse, "Money", Ui::Flexible(height, 3), "coin"), PlayerInfoType::Money);
    ShowValue(Ui::Chip(purse, "Gems", Ui::Flexible(height, 2), "gem"), PlayerInfoType::Gems);
    return purse;
}

SceneObject& AddLevelBadge(SceneObject& parent, const Ui::Place& place) {
    const float height = place.SizeDelta.y;
    SceneObject& badge = Ui::Element(parent, "Level", place);
    // The bar starts 4 units right of the disc and is 0.6 of the height: at 54, it begins at 58
    // and is 32.4 high.
    Slider& bar = Ui::Bar(badge, "Experience", Ui::Fill(height + 4, height * 0.2f, 0, height * 0.2f), Theme::Good);
    PlayerExperienceDisplay& experience = bar.Object().Add<PlayerExperienceDisplay>();
    experience.SliderLink = bar;
    experience.TextLink = Ui::Label(bar.Object(), "", Ui::Fill(12, 0, 12, 0), Ui::Hud.OfSize(height * 0.46f));
    SceneObject& disc =
        Ui::Box(badge, "Disc", Ui::At(Anchor::Left, {}, Vec2(height)), Theme::Accent, Image::Round).Object();
    ShowValue(Ui::Label(disc, "", Ui::Fill(4), Ui::Heading.OfSize(height * 0.6f).In(Theme::Ink)), PlayerInfoType::LvL);
    return badge;
}

}  // namespace game::content
