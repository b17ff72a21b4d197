/*
 * Works out where screen elements lie and moves their objects there. `Canvas::LayOut` walks from
 * the root down: at each level a `Layout` sizes and places the children, `Fit` adapts each to its
 * content, and `ApplyWithin` writes the local position, with the parent's rectangle handed down.
 * Calls from outside that walk, such as `Apply` or `LocalRect`, climb through the parents instead.
 * What is found on each object is kept in `LayoutParts` until the object's shape changes.
 * Rectangles have y going up, while `Layout` counts from the top left and `Put` converts.
 */
#include "engine/gui/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// In the order in which they were switched on, which settles the order of equals in `Canvas::All`.
PerRun<std::vector<Ref<Canvas>>> canvases;

/// Laying out reads an element from end to end: its place, its size and what was found on its object.
void PrefetchWhole(const RectTransform& element) {
    const char* const bytes = reinterpret_cast<const char*>(&element);
    for (std::size_t offset = 0; offset < sizeof(RectTransform); offset += 64) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(RectTransform) - 1);
}

}  // namespace

// The plain pointers kept here hold only as long as the shape count stands still, so go through
// this call instead of storing them elsewhere. `isKnown` is needed because a fresh object's count
// may equal the initial 0.
LayoutParts& LayoutParts::Of(const SceneObject& object) {
    if (isKnown && shape == object.ShapeChanges()) return *this;
    Arranger = object.Find<Layout>().Get();
    Label = object.Find<Text>().Get();
    Aspect = object.Find<AspectFitter>().Get();
    Follower = object.Find<HeightFitter>().Get();
    IsCanvas = static_cast<bool>(object.Find<Canvas>());
    Elements.clear();
    for (const SceneObject* child : object.Children()) {
        if (const auto element = child->Find<RectTransform>()) Elements.push_back({element.Get(), child});
    }
    shape = object.ShapeChanges();
    isKnown = true;
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(Object().LocalPosition());
    // A local position other than the one last applied means that the object was moved from
    // outside, so the anchored position is derived from it. Nothing is stored here; `ApplyWithin`
    // does that.
    return local == appliedPosition ? anchoredPosition : local - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Declares the present place to be our own. Otherwise `ApplyWithin` could take it for a move
    // from outside and overwrite the position that was just set.
    appliedPosition = Vec2(Object().LocalPosition());
    ApplyWithin(ParentRect());
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    return Parts().IsCanvas ? Rect::Around({}, Canvas::Size()) : RectWithin(ParentRect());
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    return Parts().IsCanvas ? Rect::Around({}, Canvas::Size()) : RectWithin(parentRect);
}

Rect RectTransform::ScreenRect() {
    // Brings the object and the elements above it into place first, since the world position read
    // below depends on them all.
    Apply();
    const Rect local = LocalRect();
    const Vec2 origin(Object().Position()), scale(Object().Scale());
    return {origin + local.Min * scale, origin + local.Max * scale};
}

void RectTransform::Apply() {
    if (Parts().IsCanvas) {
        // The canvas has its origin in the middle of the window, and its scale turns units into
        // pixels for everything below it.
        Object().SetLocalScale(Vec3(Canvas::Scale()));
        Object().SetLocalPosition(Vec3(App::ScreenSize() / 2.f, 0));
        return;
    }
    if (const auto parent = Object().Parent()) {
        // Goes up to the root before placing this one, so that the world position is also right on
        // return. The climb stops at a parent that is no element.
        if (const auto above = parent->Find<RectTransform>()) above->Apply();
    }
    ApplyWithin(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const auto parent = Object().Parent();
    const auto above = parent ? parent->Find<RectTransform>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

// The pivot picks the point between the two anchors. With a parent from -100 to 100, anchors at 0
// and 0.5 and a pivot of 0.5, it is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

// With a parent 200 wide, anchors at 0 and 1 and a `SizeDelta` of -20, the width is 180; a pivot
// of 0.5 puts it from -90 to 90.
Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    return Rect::FromSize(-size * Pivot, size);
}

void RectTransform::ApplyWithin(const Rect& parent) {
    const Vec2 local(Object().LocalPosition());
    const Vec2 anchor = AnchorPoint(parent);
    // Takes over a move from outside: with the anchor at 50 and an anchored position of 10 the
    // object was put at 60; if it is now found at 80, the anchored position becomes 30.
    if (local != appliedPosition) anchoredPosition = local - anchor;
    appliedPosition = anchor + anchoredPosition;
    if (appliedPosition != local) Object().SetLocalPosition(Vec3(appliedPosition, 0));
}

// Canvas

float Canvas::Scale() {
    // The smaller ratio wins, so neither side of the reference is cut off. A window of 2560 by
    // 1080 gives 1.33 and 1: the scale is 1 and `Size` is 2560 by 1080.
    const Vec2 ratio = App::ScreenSize() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return App::ScreenSize() / Scale();
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> sorted = *canvases;
    // Stable, so that among equal `SortOrder`s the canvas switched on last is in front.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder; });
    return sorted;
}

void Canvas::OnSwitchedOn() {
    canvases->push_back(this);
    LayOut();
}

void Canvas::OnSwitchedOff() {
    std::erase(*canvases, Ref<Canvas>(this));
}

void Canvas::LayOut() {
    const bool fitsScreen =
        Object().LocalScale().x == Scale() && Vec2(Object().LocalPosition()) == App::ScreenSize() / 2.f;
    // Needed only when the window or the object has changed; `Apply` reads the canvas from the
    // element's own parts.
    if (!fitsScreen) Object().FindOrAdd<RectTransform>().Apply();
    LayOutChildren(parts.Of(Object()), Rect::Around({}, Size()));
}

void Canvas::LayOutChildren(const LayoutParts& parts, const Rect& rect) {
    // Without elements below, a layout has nothing to arrange.
    if (parts.Elements.empty()) return;
    // The elements and their objects lie apart in memory and are seldom in the cache by the end of a frame: all of
    // them are asked for at once, so that their fetches overlap instead of waiting for each other in turn. An element
    // whose object is off is not laid out, though the list of its children may be asked for ahead.
    const std::size_t count = parts.Elements.size();
    for (const auto& [element, holder] : parts.Elements) {
        PrefetchWhole(*element);
        holder->Prefetch();
    }
    // Before the loop, because it sets the sizes and anchored positions that the loop then reads
    // and applies.
    if (parts.Arranger && parts.Arranger->IsEnabled()) parts.Arranger->Arrange(parts, rect.Size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto [element, holder] = parts.Elements[i];
        if (!holder->IsOn()) continue;
        // While this one is laid out, the list of the next one's children is fetched. It was asked for with the
        // element, which is in the cache by now.
        if (i + 1 < count) __builtin_prefetch(parts.Elements[i + 1].Element->parts.Elements.data());
        const LayoutParts& own = element->Parts();
        // Comes after the arranger, so a text that grows tall is measured at the width it was
        // given there.
        Layout::Fit(*element, own);
        element->ApplyWithin(rect);
        // Handing the finished rectangle down spares each child the climb through `ParentRect`.
        LayOutChildren(own, element->RectWithin(rect));
    }
}

// Layout

void Layout::Fit(RectTransform& element) {
    Fit(element, element.Parts());
}

// The first case that applies wins: an element with a text ignores its fitters and its layout,
// even if the text is not set to grow. A switched-off `AspectFitter` leaves the turn to the next
// case.
void Layout::Fit(RectTransform& element, const LayoutParts& parts) {
    if (const Text* text = parts.Label) {
        if (text->Fit == TextFit::GrowWide) element.SizeDelta.x = text->PreferredSize(Infinity).x;
        if (text->Fit == TextFit::GrowTall) element.SizeDelta.y = text->PreferredSize(element.Size().x).y;
    } else if (const AspectFitter* fitter = parts.Aspect; fitter && fitter->IsEnabled()) {
        element.SizeDelta.x = element.Size().y * fitter->AspectRatio;
    } else if (const HeightFitter* follower = parts.Follower) {
        // The content lies further down and the walk has not reached it yet, so its height is
        // brought up to date here first.
        Fit(*follower->Content);
        element.SizeDelta.y = follower->Content->SizeDelta.y + follower->Margin;
    } else if (Layout* layout = parts.Arranger; layout && layout->FitContent && layout->IsEnabled()) {
        // Fits the children before they are measured. If they are layouts that fit their content,
        // they do the same with theirs, so sizes come up from the bottom.
        const auto& members = layout->Members(parts);
        const int axis = layout->MainAxis();
        const float length = layout->Arrangement == Kind::Grid
                                 ? layout->GridSize(static_cast<int>(members.size()), element.Size().x).y
                                 : layout->LineLength(members);
        element.SizeDelta[axis] = length;
    }
}

const std::vector<RectTransform*>& Layout::Members(const LayoutParts& parts) {
    members.clear();
    for (const auto& [element, holder] : parts.Elements) {
        if (!holder->IsOn()) continue;
        // With both anchors in one point, the size is `SizeDelta` alone, and `Put` can count from
        // the parent's top left. Anchors set by hand on an arranged child are overwritten.
        element->AnchorMin = element->AnchorMax = Anchor::TopLeft;
        Fit(*element);
        members.push_back(element);
    }
    return members;
}

int Layout::ColumnCount(float width) const {
    // The last column needs no gap after it, so one gap is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps a rounding error from losing
    // a column, and there is at least one.
    return Columns > 0 ? Columns : std::max(1, FloorToInt((width + Spacing.x) / (CellSize.x + Spacing.x) + 1e-3f));
}

Vec2 Layout::GridSize(int count, float width) const {
    const int columns = ColumnCount(width);
    // Rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3. Without cells the size below
    // would be minus the gap, hence the limit at zero.
    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    return glm::max(cells * (CellSize + Spacing) - Spacing, Vec2());
}

float Layout::LineLength(const std::vector<RectTransform*>& members) const {
    const int axis = MainAxis();
    // Starts one gap below zero, as the loop adds one for each member: 100 and 50 with gaps of 10
    // make 160.
    float length = members.empty() ? 0 : -Spacing[axis];
    for (const RectTransform* member : members)
        length += Spacing[axis] + (member->Flex > 0 ? 0 : member->SizeDelta[axis]);
    return length;
}

void Layout::Arrange(const LayoutParts& parts, Vec2 room) {
    if (Arrangement == Kind::Grid) {
        ArrangeGrid(Members(parts), room);
    } else {
        ArrangeLine(Members(parts), room);
    }
}

void Layout::ArrangeLine(const std::vector<RectTransform*>& members, Vec2 room) const {
    const int along = MainAxis(), across = 1 - along;
    const Vec2 fromTopLeft{Alignment.x, 1 - Alignment.y};
    const float spare = room[along] - LineLength(members);
    float flexSum = 0;
    for (const RectTransform* member : members) flexSum += member->Flex;

    Vec2 corner;
    // Flexible members use up the spare room, so there is nothing left to align. Without them a
    // negative `spare` lets the line stick out according to the alignment.
    corner[along] = flexSum > 0 ? 0 : spare * fromTopLeft[along];
    for (RectTransform* member : members) {
        // 340 spare, shared by flexes of 1 and 3, gives 85 and 255. If the others already
        // overflow, the share is 0.
        if (member->Flex > 0) member->SizeDelta[along] = std::max(spare, 0.f) * member->Flex / flexSum;
        // Before the next line, which then finds no room left to align in.
        if (Stretch) member->SizeDelta[across] = room[across];
        corner[across] = (room[across] - member->SizeDelta[across]) * fromTopLeft[across];
        Put(*member, corner);
        corner[along] += member->SizeDelta[along] + Spacing[along];
    }
}

void Layout::ArrangeGrid(const std::vector<RectTransform*>& members, Vec2 room) const {
    const int count = static_cast<int>(members.size());
    const int columns = ColumnCount(room.x);
    const Vec2 corner = (room - GridSize(count, room.x)) * Vec2(Alignment.x, 1 - Alignment.y);
    for (int i = 0; i < count; ++i) {
        members[i]->SizeDelta = CellSize;
        // Whole-number division fills row by row: in 3 columns, number 4 goes to column 1 of row
        // 1, both counted from 0.
        Put(*members[i], corner + Vec2(i % columns, i / columns) * (CellSize + Spacing));
    }
}

// Turns a top left corner, with y going down, into the pivot's place with y going up. For (10,
// 20), a size of 100 by 40 and a central pivot it is (10, -20) + (50, -20) = (60, -40).
void Layout::Put(RectTransform& member, Vec2 fromTopLeft) const {
    member.SetAnchoredPosition(Vec2(fromTopLeft.x, -fromTopLeft.y) +
                               member.SizeDelta * (member.Pivot - Anchor::TopLeft));
}

}  // namespace engine
