/*
 * Builds themed screen widgets in layers: Place factories turn intentions into anchors, pivot and
 * size, Put writes them to a RectTransform, and Element and Box create the objects on which the
 * larger builders stack. Controls then add their behaviour component to the finished object and
 * hand it the parts it moves. MakeCanvas has to run before Find, because both share `screensRoot`.
 * Some builders read `SizeDelta.y` as the real height, so a stretched place, whose size is only a
 * difference from its parent, doesn't suit them all.
 */
#include "content/screens/Ui.h"

#include "ui/controls/MouseCapture.h"
#include "ui/panels/BackButton.h"

namespace game::content::Ui {
namespace {

constexpr Color Shading{0.8f, 0.8f, 0.86f};

// Set by MakeCanvas and read by Find. A later MakeCanvas call points it at the new "UI" object,
// and Find then searches only there.
Ref<SceneObject> screensRoot;

Color FaceOf(Tone tone) {
    // Indexed by the value of `Tone`, so the order has to match the enum: Plain, Primary, Good,
    // Danger. A new tone needs a new face here, or the index runs past the end.
    constexpr Color Faces[] = {Theme::Raised, Theme::Accent, Theme::Good, Theme::Danger};
    return Faces[static_cast<int>(tone)];
}

Color LetteringOn(Tone tone) {
    return tone == Tone::Primary ? Theme::Ink : Theme::Lettering;
}

void AddRim(SceneObject& element, float radius, Color color = Theme::Rim, float width = 2) {
    // Setting `Outline` makes the box a line of that width instead of a filled face, so what lies
    // under it stays visible.
    Box(element, "Rim", Fill(), color, radius).Outline = width;
}

SceneObject& Arranged(SceneObject& element, Layout::Kind kind, Vec2 alignment, float gap, Vec2 cellSize = {}) {
    Layout& layout = element.Add<Layout>();
    layout.Arrangement = kind;
    layout.Alignment = alignment;
    layout.Spacing = Vec2(gap);
    // Only a column stretches its children across; rows and grids keep the sizes their items were
    // given.
    layout.Stretch = kind == Layout::Kind::Column;
    layout.CellSize = cellSize;
    return element;
}

/// Takes the pointer without showing.
SceneObject& Sensor(SceneObject& parent, std::string name, const Place& place) {
    // A clear image, not a bare element, because the image is what carries `BlocksPointer`. Cover
    // later recolours this same image.
    Image& image = Box(parent, std::move(name), place, Color::Clear, 0);
    image.BlocksPointer = true;
    return image.Object();
}

}  // namespace

Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
// Differs from At only in its pivot. With the top right anchor, offset {-50, -50} and size {80,
// 80}, the middle lies 50 in from both edges; At would put the top right corner there.
Place Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::Center, offset, size};
}
Place Sized(float width, float height) {
    return At(Anchor::Center, {}, {width, height});
}
// The thickness goes into both axes because the place doesn't know whether a row or a column will
// hold it. `share` weighs it against its flexible siblings: shares of 3 and 2 split the spare room
// 60 to 40.
Place Flexible(float thickness, float share) {
    return {{}, {}, Anchor::Center, {}, Vec2(thickness), share};
}
Place Fill(float inset) {
    return Fill(inset, inset, inset, inset);
}

// With stretched anchors the size is a difference from the parent, hence the minus, and unequal
// margins shift the middle by half their difference. Fill(44, 44, 44, 142) in a 900x600 card gives
// size {-88, -186} and position {0, -49}: a body of 812x414. Negative margins reach outside the
// parent.
Place Fill(float left, float bottom, float right, float top) {
    return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, Vec2(left - right, bottom - top) / 2.f,
            -Vec2(left + right, bottom + top)};
}

// y points upwards, so a positive `offset` has to be negated to move the strip down from the top
// edge. An inset of 10 takes 20 off the width.
Place TopStrip(float height, float offset, float inset) {
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -offset}, {-2 * inset, height}};
}

Place BottomStrip(float height, float offset, float inset) {
    return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, offset}, {-2 * inset, height}};
}

SceneObject& MakeCanvas() {
    // Shared by every Pressable, so it is set once here and not by each button builder.
    Pressable::Disabled = {Theme::DisabledGrey, Theme::DisabledAlpha};
    screensRoot = SceneObject::Create("UI");
    SceneObject& canvas = screensRoot->AddChild("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    return canvas;
}

SceneObject& Find(std::string_view path) {
    // An unset root counts as not found, so a call before MakeCanvas throws the same error as a
    // wrong path.
    if (const auto found = screensRoot ? screensRoot->FindChild(path) : nullptr) return *found;
    throw std::invalid_argument(fmt::format("The screens have no \"{}\"", path));
}

// Elements

RectTransform& Put(SceneObject& object, const Place& place) {
    // Reuses a RectTransform that is already there, so an object can be placed again. All its
    // placement values are overwritten, `Flex` included. The position goes last, since it is
    // relative to the anchors and pivot set above.
    RectTransform& frame = object.FindOrAdd<RectTransform>();
    frame.AnchorMin = place.AnchorMin;
    frame.AnchorMax = place.AnchorMax;
    frame.Pivot = place.Pivot;
    frame.SizeDelta = place.SizeDelta;
    frame.Flex = place.Flex;
    frame.SetAnchoredPosition(place.Position);
    return frame;
}

SceneObject& Element(SceneObject& parent, std::string name, const Place& place) {
    return Put(parent.AddChild(std::move(name)), place).Object();
}

Image& Box(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    // `BlocksPointer` is left at its default here; builders whose face has to stop the pointer set
    // it themselves.
    Image& image = Element(parent, std::move(name), place).Add<Image>();
    image.Color = color;
    image.CornerRadius = radius;
    return image;
}

Image& Picture(SceneObject& parent, std::string name, const Place& place, TexturePtr sprite, Color tint) {
    Image& image = Box(parent, std::move(name), place, tint, 0);
    image.Sprite = std::move(sprite);
    image.PreserveAspect = true;
    return image;
}

SceneObject& Card(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& card = Element(parent, std::move(name), place);
    // The shadow reaches 36 past the sides, 48 below and only 24 above, so it seems to fall
    // downwards. It is added before the face so that the face covers its middle.
    Box(card, "Shadow", Fill(-36, -48, -36, -24), Color::Black.WithAlpha(0.45f), Theme::PanelRadius + 40).Softness = 64;
    Image& face = Box(card, "Face", Fill(), Theme::Panel, Theme::PanelRadius);
    face.BottomTint = Shading;
    face.BlocksPointer = true;
    AddRim(card, Theme::PanelRadius);
    return card;
}

Text& Write(SceneObject& element, std::string text, const TextStyle& style, Vec2 alignment) {
    Text& label = element.Add<Text>();
    label.SetText(std::move(text));
    label.FontSize = style.Size;
    label.Face = style.Face;
    label.Color = style.Color;
    label.Alignment = alignment;
    // Without `Outlined` the component keeps its own default outline colour.
    if (style.Outlined) label.OutlineColor = Theme::Ink.WithAlpha(0.85f);
    return label;
}

Text& Label(SceneObject& parent, std::string text, const Place& place, const TextStyle& style, Vec2 alignment) {
    // Every label is named "Label", so keep the returned reference where one parent holds several;
    // a path can't tell them apart.
    return Write(Element(parent, "Label", place), std::move(text), style, alignment);
}

// Arrangements

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, Vec2 alignment, float gap) {
    return Arranged(Element(parent, std::move(name), place), Layout::Kind::Row, alignment, gap);
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, Vec2 alignment, float gap) {
    return Arranged(Element(parent, std::move(name), place), Layout::Kind::Column, alignment, gap);
}

SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float gap) {
    return Arranged(Element(parent, std::move(name), place), Layout::Kind::Grid, Anchor::Top, gap, cellSize);
}

ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place, Layout::Kind kind, Vec2 cellSize) {
    constexpr float TrackWidth = 8, TrackRoom = 22;
    const bool sideways = kind == Layout::Kind::Row;
    SceneObject& window = Sensor(parent, std::move(name), place);
    window.Add<Mask>();
    // The content stretches across the scrolling direction, less the 22 units kept for the track.
    // Along it the size starts at 0 and `FitContent` sets it from the items. The top left pivot
    // keeps it against the edge away from the track and lets it grow from the start of the list.
    const Place contentPlace = sideways
                                   ? Place{Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopLeft, {}, {0, -TrackRoom}}
                                   : Place{Anchor::TopLeft, Anchor::TopRight, Anchor::TopLeft, {}, {-TrackRoom, 0}};
    SceneObject& content = Arranged(Element(window, "Content", contentPlace), kind,
                                    sideways ? Anchor::Left : Anchor::TopLeft, Theme::Gap, cellSize);
    content.Find<Layout>()->FitContent = true;
    SceneObject& track =
        Element(window, "Track",
                sideways ? BottomStrip(TrackWidth)
                         : Place{Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {TrackWidth, 0}});

    ScrollView& view = window.Add<ScrollView>();
    view.Horizontal = sideways;
    // The view moves `Content` and the thumb, so both must exist before they are linked here. The
    // thumb is a child of the track, which bounds its travel.
    view.Content = content.Find<RectTransform>();
    view.Thumb = Box(track, "Thumb", Fill(), Theme::Muted.WithAlpha(0.6f), Image::Round).Frame();
    return view;
}

// Controls

Button& BlankButton(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    Image& face = Box(parent, std::move(name), place, FaceOf(tone));
    face.BottomTint = tone == Tone::Primary ? Color{1, 0.8f, 0.5f} : Shading;
    face.BlocksPointer = true;
    AddRim(face.Object(), Theme::ButtonRadius);
    return face.Object().Add<Button>();
}

Button& TextButton(SceneObject& parent, std::string label, const Place& place, Tone tone, std::string_view icon) {
    // A stretched place has a height of 0 or less, so the standard 92 stands in for it when sizing
    // the lettering, padding and icon.
    const float height = place.SizeDelta.y > 0 ? place.SizeDelta.y : Theme::ButtonHeight;
    const TextStyle style = Heading.OfSize(height * 0.39f).In(LetteringOn(tone));
    const float padding = height * 0.28f, iconSize = height * 0.52f;
    // `label` is copied here as the object's name; it may be moved from only afterwards, in the
    // branches below.
    Button& button = BlankButton(parent, label, place, tone);
    if (icon.empty()) {
        Label(button.Object(), std::move(label), Fill(padding, 6, padding, 6), style);
    } else {
        // Coin and gem are tinted white to keep their own colours; other icons take the
        // lettering's colour. At height 92 the icon spans about 26 to 74 and the label starts at
        // 94.
        Picture(button.Object(), "Icon", At(Anchor::Left, {padding, 0}, Vec2(iconSize)), Icon(icon),
                icon == "coin" || icon == "gem" ? Color::White : style.Color);
        Label(button.Object(), std::move(label), Fill(iconSize + padding * 1.8f, 6, padding, 6), style, Anchor::Left);
    }
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), place, tone);
    // Anchors at 0.22 and 0.78 with no size of their own keep the icon at 56% of the button,
    // whatever its size: 44.8 on an 80-unit button.
    Picture(button.Object(), "Icon", {Vec2(0.22f), Vec2(0.78f), Anchor::Center}, Icon(icon), LetteringOn(tone));
    return button;
}

Button& HudButton(SceneObject& parent, std::string name, std::string_view icon, const Place& place) {
    SceneObject& button = Sensor(parent, std::move(name), place);
    Box(button, "Disc", Fill(), Theme::Glass, Image::Round);
    AddRim(button, Image::Round, Color::White.WithAlpha(0.55f), 3);
    Picture(button, "Icon", {Vec2(0.2f), Vec2(0.8f), Anchor::Center}, Icon(icon));
    return button.Add<Button>();
}

void OnClick(Button& button, std::function<void()> action) {
    button.Clicked.Add(&button, std::move(action));
}

Slider& Bar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& track = Box(parent, std::move(name), place, Theme::Plate, Image::Round).Object();
    // The fill's parent is an inset child, not the track, so the slider measures it against the
    // inner room and a 3-unit border stays at every value.
    Image& fill = Box(Element(track, "Inside", Fill(3)), "Fill", Fill(), color, Image::Round);
    fill.BottomTint = Shading;
    Slider& slider = track.Add<Slider>();
    slider.FillRect = fill.Frame();
    return slider;
}

Slider& SliderControl(SceneObject& parent, std::string name, const Place& place) {
    constexpr float Knob = 46;
    SceneObject& area = Sensor(parent, std::move(name), place);
    SceneObject& track =
        Box(area, "Track", {Anchor::Left, Anchor::Right, Anchor::Center, {}, {-Knob, 16}}, Theme::Well, Image::Round)
            .Object();
    Slider& slider = area.Add<Slider>();
    slider.FillRect = Box(track, "Fill", Fill(), Theme::Sky, Image::Round).Frame();
    slider.Handle = Box(track, "Knob", Sized(Knob, Knob), Theme::Lettering, Image::Round).Frame();
    return slider;
}

Toggle& Switch(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& area = Sensor(parent, std::move(name), place);
    // Draws one complete state of the switch; the toggle shows one or the other. The inset of 7
    // leaves 102x50, so the 50-unit knob spans 7 to 57 when off and 59 to 109 when on.
    const auto side = [&](const char* sideName, Color track, Color knob, Vec2 anchor) -> SceneObject& {
        SceneObject& mark = Box(area, sideName, Sized(SwitchSize.x, SwitchSize.y), track, Image::Round).Object();
        Box(Element(mark, "Inside", Fill(7)), "Knob", At(anchor, {}, Vec2(SwitchSize.y - 14)), knob, Image::Round);
        return mark;
    };
    Toggle& toggle = area.Add<Toggle>();
    toggle.OffMark = side("Off", Theme::Well, Theme::Muted, Anchor::Left);
    toggle.OnMark = side("On", Theme::Good, Theme::Lettering, Anchor::Right);
    // Both marks are created on, so this one is hidden to start the switch in its off state.
    toggle.OnMark->SetOn(false);
    return toggle;
}

Text& Chip(SceneObject& parent, std::string name, const Place& place, std::string_view icon) {
    // Needs a real height: with Fill() this is 0, and the icon and lettering would have no size.
    // At 54 the icon is about 45 wide, the figure starts at 54 and its lettering is about 30.
    const float height = place.SizeDelta.y;
    SceneObject& pill = Box(parent, std::move(name), place, Theme::Plate, Image::Round).Object();
    Picture(pill, "Icon", At(Anchor::Left, {height * 0.1f, 0}, Vec2(height * 0.84f)), Icon(icon));
    return Label(pill, "0", Fill(height, 4, height * 0.4f, 4), Heading.OfSize(height * 0.56f), Anchor::Right);
}

// Panels

PanelAnimator& Cover(SceneObject& parent, std::string name, Color color) {
    SceneObject& cover = Sensor(parent, std::move(name), Fill());
    // Switched off before the next components are added, so they join an object that is already
    // off and a newly built panel doesn't ask for the mouse.
    cover.SetOn(false);
    cover.Find<Image>()->Color = color;
    cover.Add<NeedsPointer>();
    return cover.Add<PanelAnimator>();
}

Sheet Dialog(SceneObject& parent, std::string name, std::string title, Vec2 size) {
    constexpr float HeaderHeight = 124, Side = 44, CloseSize = 80;
    PanelAnimator& panel = Cover(parent, std::move(name));
    SceneObject& card = Card(panel.Object(), "Card", Sized(size.x, size.y));
    panel.Card = card;
    // The heading stops short of the close button: on a 900-unit card it ends at 776 and the
    // button starts at 794. The underline ends at 111, within the 124 of the header.
    Text& heading = Label(card, std::move(title), At(Anchor::TopLeft, {Side, -26}, {size.x - 2 * Side - CloseSize, 72}),
                          Title, Anchor::Left);
    Box(card, "Underline", At(Anchor::TopLeft, {Side, -104}, {96, 7}), Theme::Accent, Image::Round);
    Button& close = IconButton(card, "Close", "close", At(Anchor::TopRight, {-26, -24}, Vec2(CloseSize)));
    close.Object().Add<BackButton>();
    return {panel, Element(card, "Body", Fill(Side, Side, Side, HeaderHeight + Theme::Gap)), heading, close};
}

}  // namespace game::content::Ui
