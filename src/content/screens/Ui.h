#pragma once

#include "content/screens/Icons.h"
#include "content/screens/Theme.h"
#include "core/Game.h"
#include "engine/gui/Widgets.h"
#include "ui/panels/MenuPanelManager.h"

/// The themed widgets that screens are built from. Each builder adds a last child to `parent`. Positions are units of
/// the 1920x1080 layout with y upwards; a wider or taller screen has more units, so anchor to the nearest edge.
///
///     const Ui::Sheet sheet = Ui::Dialog(Ui::Find("Canvas"), "Garage", "GARAGE", {900, 600});
///     SceneObject& list = Ui::Column(sheet.Body, "Cars", Ui::Fill());
///     Ui::OnClick(Ui::TextButton(list, "Deliver", Ui::Sized(400), Ui::Tone::Primary, "car"), [] { ... });
namespace game::content::Ui {

struct Place {
    Vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    float Flex = 0;
};

/// Its own `anchor` corner or edge lies `offset` from the same one of the parent.
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
/// Its middle lies `offset` from the parent's `anchor`.
Place Around(Vec2 anchor, Vec2 offset, Vec2 size);
/// In the middle of the parent, or wherever a row, column or grid puts it.
Place Sized(float width, float height = Theme::ButtonHeight);
/// In a row or column: takes the room that is left. `thickness` is its size across.
Place Flexible(float thickness = Theme::ButtonHeight, float share = 1);
/// The whole parent, less these margins.
Place Fill(float inset = 0);
Place Fill(float left, float bottom, float right, float top);
/// The parent's width less `inset` at each side, `offset` from its top or bottom.
Place TopStrip(float height, float offset = 0, float inset = 0);
Place BottomStrip(float height, float offset = 0, float inset = 0);

/// The object "UI" with its child "Canvas", which is returned.
SceneObject& MakeCanvas();
/// An object of the scene's screens by its path below "UI", on or off: "Canvas/Game/Main". Throws if there is none.
SceneObject& Find(std::string_view path);

// Elements

/// Makes an existing object, such as the top of a template, an element.
RectTransform& Put(SceneObject& object, const Place& place);
SceneObject& Element(SceneObject& parent, std::string name, const Place& place = Fill());
Image& Box(SceneObject& parent, std::string name, const Place& place, Color color, float radius = Theme::ButtonRadius);
Image& Picture(SceneObject& parent, std::string name, const Place& place, TexturePtr sprite, Color tint = Color::White);
/// A panel with a shadow and a rim, which stops the pointer.
SceneObject& Card(SceneObject& parent, std::string name, const Place& place);

struct TextStyle {
    float Size = 32;
    Typeface Face = Typeface::Regular;
    engine::Color Color = Theme::Lettering;
    bool Outlined = false;

    constexpr TextStyle In(engine::Color color) const { return {Size, Face, color, Outlined}; }
    constexpr TextStyle OfSize(float size) const { return {size, Face, Color, Outlined}; }
};
inline constexpr TextStyle Title{58, Typeface::Title};
inline constexpr TextStyle Heading{38, Typeface::Bold};
inline constexpr TextStyle Body{32};
inline constexpr TextStyle Note{26, Typeface::Regular, Theme::Muted};
inline constexpr TextStyle Hud{34, Typeface::Bold, Theme::Lettering, true};  ///< legible on the 3D picture

/// It wraps and shrinks to fit its place.
Text& Label(SceneObject& parent, std::string text, const Place& place, const TextStyle& style = Body,
            Vec2 alignment = Anchor::Center);
Text& Write(SceneObject& element, std::string text, const TextStyle& style, Vec2 alignment = Anchor::Center);

// Arrangements. Their `Layout` component has more settings.

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, Vec2 alignment = Anchor::Center,
                 float gap = Theme::Gap);
/// Its children take its width.
SceneObject& Column(SceneObject& parent, std::string name, const Place& place, Vec2 alignment = Anchor::Top,
                    float gap = Theme::Gap);
SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float gap = Theme::Gap);
/// Add the items to `Content->Object()`: a row scrolls sideways, a column or a grid up and down.
ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place, Layout::Kind kind,
                       Vec2 cellSize = {});

// Controls

enum class Tone { Plain, Primary, Good, Danger };

/// A face without lettering, to put your own things on.
Button& BlankButton(SceneObject& parent, std::string name, const Place& place, Tone tone = Tone::Plain);
/// Named after its label. Its children are "Label" and, with an icon of the common set, "Icon".
Button& TextButton(SceneObject& parent, std::string label, const Place& place, Tone tone = Tone::Plain,
                   std::string_view icon = {});
Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place,
                   Tone tone = Tone::Plain);
/// A glass disc for the HUD, with the child "Icon". Give it a key with `BindKey` (KeyTable.h).
Button& HudButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place);
void OnClick(Button& button, std::function<void()> action);

/// A slider that only shows its value.
Slider& Bar(SceneObject& parent, std::string name, const Place& place, Color color);
Slider& SliderControl(SceneObject& parent, std::string name, const Place& place);
inline constexpr Vec2 SwitchSize{116, 64};
Toggle& Switch(SceneObject& parent, std::string name, const Place& place = Sized(SwitchSize.x, SwitchSize.y));
/// An icon and a figure on a glass pill; returns the figure.
Text& Chip(SceneObject& parent, std::string name, const Place& place, std::string_view icon);

// Panels

/// Covers the screen, stops the pointer and frees the mouse. It starts off.
PanelAnimator& Cover(SceneObject& parent, std::string name, Color color = Theme::Backdrop);

struct Sheet {
    PanelAnimator& Panel;
    SceneObject& Body;  ///< the room below the title
    Text& Heading;
    Button& Close;  ///< Escape clicks it too; it does nothing until it is given an action
};
/// A titled card in the middle of a `Cover`. Open it through a `MenuPanelManager`, or switch `Panel`'s object on.
Sheet Dialog(SceneObject& parent, std::string name, std::string title, Vec2 size);

}  // namespace game::content::Ui
