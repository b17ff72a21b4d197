/*
 * Answers what can be seen and pressed on the screens. `Shown::All` lays out the canvases and
 * flattens their trees into one list, back to front, in which each entry carries the fading,
 * clipping and state inherited from above. The queries build that list afresh and search it: from
 * the end for what takes the pointer, from the start for what can be read. `EndFrame` is separate
 * and moves the screens on by a frame.
 */
#include "engine/gui/Gui.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Shown.h"
#include "engine/gui/Tween.h"
#include "engine/gui/Widgets.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float FaintestVisible = 0.05f;

// Works on what was inherited: alphas multiply and the larger grey wins, so nothing below a
// disabled pressable looks enabled. `Light` is replaced instead, so the nearest pressable that is
// pressed or hovered decides it.
void ShowState(const Pressable& pressable, Shown& shown) {
    constexpr float PressedLight = -0.22f, HoveredLight = 0.14f;
    if (!pressable.Interactable) {
        shown.Alpha *= Pressable::Disabled.Alpha;
        shown.Grey = std::max(shown.Grey, Pressable::Disabled.Grey);
    } else if (pressable.IsPressed()) {
        shown.Light = PressedLight;
    } else if (pressable.IsHovered()) {
        shown.Light = HoveredLight;
    }
}

/// `parentRect` is the `LocalRect` of the object's parent.
void Collect(SceneObject& object, Shown shown, const Rect& parentRect, std::vector<Shown>& all) {
    const auto element = object.Find<RectTransform>();
    // Leaves out everything below as well, even children that are on themselves.
    if (!element || !object.IsOn()) return;
    const Rect rect = element->LocalRectIn(parentRect);
    if (const auto group = object.Find<Group>(); group && group->IsEnabled()) {
        shown.Alpha *= group->Alpha;
        // A group further down cannot give the pointer back once one above has refused it.
        shown.BlocksPointer &= group->BlocksPointer;
    }
    if (const auto pressable = object.Find<Pressable>()) ShowState(*pressable, shown);
    if (const auto graphic = object.Find<Graphic>(); graphic && graphic->IsEnabled()) {
        // Added before the mask is applied and before the children are visited: an element is not
        // cut by its own mask, and it lies behind what is below it.
        shown.What = graphic.Get();
        shown.Local = rect;
        all.push_back(shown);
    }
    if (const auto mask = object.Find<Mask>(); mask && mask->IsEnabled()) {
        const Rect window = element->ScreenRect();
        // Nested masks leave the area they share, which may be empty with `Min` beyond `Max`. The
        // corner radius is that of the innermost mask, in pixels.
        shown.Clip = {glm::max(shown.Clip.Min, window.Min), glm::min(shown.Clip.Max, window.Max)};
        shown.ClipRadius = mask->CornerRadius * object.Scale().x;
    }
    for (SceneObject* child : object.Children()) Collect(*child, shown, rect, all);
}

bool IsHit(const Shown& shown, Vec2 position) {
    return shown.BlocksPointer && shown.What->BlocksPointer && shown.Covers(position);
}

/// The element that takes a press at the position, if any does.
Ref<SceneObject> PressedAt(const std::vector<Shown>& all, Vec2 position) {
    const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const Shown& shown) { return IsHit(shown, position); });
    // Climbs from the graphic in front to the nearest object with a handler. If there is none, the
    // press is lost: it does not go on to what lies behind.
    Ref<SceneObject> object = hit == all.rend() ? nullptr : &hit->What->Object();
    while (object && !object->Find<PressHandler>()) object = object->Parent();
    return object;
}

bool IsVisible(const Shown& shown) {
    return shown.Alpha * shown.What->Color.a > FaintestVisible && shown.Clip.Contains(shown.Center());
}

/// Whether a panel or a dimmed backdrop lies over the point.
bool Hides(const Shown& shown, Vec2 position) {
    // The element must block the pointer and be more than half opaque: a backdrop of alpha 0.8 in
    // a group of 0.5 gives 0.4 and hides nothing.
    return IsHit(shown, position) && shown.Alpha * shown.What->Color.a > 0.5f;
}

std::vector<const Text*> ReadableTexts(const std::vector<Shown>& all) {
    std::vector<const Text*> texts;
    for (auto shown = all.begin(); shown != all.end(); ++shown) {
        const auto* text = dynamic_cast<const Text*>(shown->What);
        if (!text || text->GetText().empty() || !IsVisible(*shown)) continue;
        const Vec2 center = shown->Center();
        if (std::none_of(shown + 1, all.end(), [&](const Shown& front) { return Hides(front, center); }))
            texts.push_back(text);
    }
    return texts;
}

}  // namespace

Vec2 Shown::Center() const {
    return Vec2(What->Object().TransformPoint(Vec3(Local.Center(), 0)));
}

bool Shown::Covers(Vec2 pixel) const {
    const SceneObject& object = What->Object();
    // A flattened element has no inverse transform to bring the pixel into its rectangle.
    if (object.Scale().x == 0 || object.Scale().y == 0) return false;
    return Clip.Contains(pixel) && Local.Contains(Vec2(object.InverseTransformPoint(Vec3(pixel, 0))));
}

std::vector<Shown> Shown::All() {
    std::vector<Shown> all;
    for (const auto& canvas : Canvas::All()) {
        canvas->LayOut();
        Collect(canvas->Object(), {.Clip = {{}, App::ScreenSize()}}, {}, all);
    }
    return all;
}

std::vector<Ref<SceneObject>> Gui::HitTest(Vec2 position) {
    std::vector<Ref<SceneObject>> hits;
    for (const std::vector<Shown> all = Shown::All(); const Shown& shown : std::views::reverse(all)) {
        if (IsHit(shown, position)) hits.push_back(shown.What->Object());
    }
    return hits;
}

bool Gui::IsReachable(SceneObject& element) {
    const std::vector<Shown> all = Shown::All();
    // The element needs a `RectTransform` and a handler of its own. For a label on a button the
    // press ends at the button, so the answer is false.
    return PressedAt(all, element.Find<RectTransform>()->ScreenRect().Center()) == &element;
}

std::vector<std::string> Gui::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : ReadableTexts(Shown::All())) texts.push_back(text->GetText());
    return texts;
}

std::vector<Gui::VisibleButton> Gui::VisibleButtons() {
    const std::vector<Shown> all = Shown::All();
    const std::vector<const Text*> texts = ReadableTexts(all);
    std::vector<VisibleButton> buttons;
    for (const Shown& shown : all) {
        const auto pressable = shown.What->Object().FindAbove<Pressable>();
        if (!pressable || !pressable->IsActive() || !pressable->Interactable || pressable.As<Slider>()) continue;
        SceneObject& object = pressable->Object();
        const auto isListed = [&](const VisibleButton& button) { return button.Object == &object; };
        // A button is found through its graphics and may have several, so it is listed at the
        // first one that is not too faint.
        if (shown.Alpha <= FaintestVisible || std::ranges::any_of(buttons, isListed)) continue;

        VisibleButton button{object, {}, object.Find<RectTransform>()->ScreenRect().Center()};
        if (PressedAt(all, button.Center) != &object) continue;
        for (const Text* text : texts) {
            if (text->Object().FindAbove<Pressable>() == pressable) button.Texts.push_back(text->GetText());
        }
        buttons.push_back(std::move(button));
    }
    return buttons;
}

void Gui::EndFrame() {
    // Tweens go first, so that the layout already contains what they changed in this frame.
    Tween::Update();
    for (const auto& canvas : Canvas::All()) canvas->LayOut();
    DevPanel::RunFrame();
}

}  // namespace engine
