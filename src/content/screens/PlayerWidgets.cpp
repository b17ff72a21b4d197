#include "content/screens/PlayerWidgets.h"

namespace game::content {

SceneObject& AddPurse(SceneObject& parent, const Ui::Place& place) {
    const float height = place.SizeDelta.y;
    SceneObject& purse = Ui::Row(parent, "Purse", place, Anchor::Right, 12);
    Ui::Chip(purse, "Money", Ui::Flexible(height, 3), "coin");
    Ui::Chip(purse, "Gems", Ui::Flexible(height, 2), "gem");
    return purse;
}

SceneObject& AddLevelBadge(SceneObject& parent, const Ui::Place& place) {
    const float height = place.SizeDelta.y;
    SceneObject& badge = Ui::Element(parent, "Level", place);
    Slider& bar = Ui::Bar(badge, "Experience", Ui::Fill(height + 4, height * 0.2f, 0, height * 0.2f), Theme::Good);
    Ui::Label(bar.Object(), "", Ui::Fill(12, 0, 12, 0), Ui::Hud.OfSize(height * 0.46f));
    SceneObject& disc =
        Ui::Box(badge, "Disc", Ui::At(Anchor::Left, {}, Vec2(height)), Theme::Accent, Image::Round).Object();
    Ui::Label(disc, "1", Ui::Fill(4), Ui::Heading.OfSize(height * 0.6f).In(Theme::Ink));
    return badge;
}

}  // namespace game::content
