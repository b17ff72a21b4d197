#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class AspectFitter;
class HeightFitter;
class Layout;
class RectTransform;
class Text;

/// What laying out reads of an object and of its children. A screen is laid out in every frame and most of what it
/// looks for is not there, so this is found once and again only when the object's `ShapeChanges` moves on.
struct LayoutParts {
    Layout* Arranger = nullptr;
    Text* Label = nullptr;
    AspectFitter* Aspect = nullptr;
    HeightFitter* Follower = nullptr;
    bool IsCanvas = false;
    struct Child {
        RectTransform* Element;
        const SceneObject* Holder;  ///< its object
    };
    /// Those of the children that are elements, in order, whether they are on or not.
    std::vector<Child> Elements;

    /// Up to date with the object, which is always the one that holds these.
    LayoutParts& Of(const SceneObject& object);

private:
    std::uint64_t shape = 0;
    bool isKnown = false;
};

/// Places in a rectangle, for anchors, pivots and alignments: (0, 0) is the bottom left, (1, 1) the top right.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Makes its object a screen element: a rectangle anchored in that of its parent. Sizes are in the canvas's units; the
/// object's world position is its pivot in screen pixels. Moving the object moves the anchored position with it.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Pivot = Anchor::Center;
    Vec2 SizeDelta{100, 100};  ///< added to the span between the anchors
    float Flex = 0;            ///< in a row or column: its share of the room that the others leave

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    /// About the pivot.
    Rect LocalRect() const;
    /// The same, from the parent's `LocalRect` already known: a walk down the screen need not climb back up for it.
    Rect LocalRectIn(const Rect& parentRect) const;
    /// In pixels, ignoring rotation.
    Rect ScreenRect();

    /// Moves the object to where the fields say, now instead of at the end of the frame.
    void Apply();

private:
    friend class Canvas;
    friend class Layout;

    void OnSwitchedOn() override { Apply(); }
    LayoutParts& Parts() const { return parts.Of(Object()); }
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Rect RectWithin(const Rect& parent) const;
    void ApplyWithin(const Rect& parent);

    Vec2 anchoredPosition;
    Vec2 appliedPosition;  ///< a local position that differs from this was written by somebody else
    mutable LayoutParts parts;
};

/// The root of a screen: it covers the window, and is scaled so that `ReferenceSize` always fits into it.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};
    int SortOrder = 0;  ///< higher ones are in front

    /// Pixels per unit.
    static float Scale();
    /// In units: at least `ReferenceSize`.
    static Vec2 Size();
    /// Those that are active, back to front.
    static std::vector<Ref<Canvas>> All();

    /// Places every element that is on. The engine does this in each frame.
    void LayOut();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    static void LayOutChildren(const LayoutParts& parts, const Rect& rect);

    LayoutParts parts;
};

/// Arranges the children that are on: left to right, top to bottom, or in rows of equal cells.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind Arrangement = Kind::Column;
    Vec2 Spacing;
    Vec2 Alignment = Anchor::Center;
    bool Stretch = false;     ///< children fill a column's width, or a row's height
    bool FitContent = false;  ///< a row takes the width, a column or grid the height, of what is in it
    Vec2 CellSize{100, 100};  ///< of a grid
    int Columns = 0;          ///< of a grid; 0: as many as fit

    /// Lets the element take the size of its text or content, if it is set to.
    static void Fit(RectTransform& element);

private:
    friend class Canvas;

    static void Fit(RectTransform& element, const LayoutParts& parts);
    /// `parts` are those of its own object.
    void Arrange(const LayoutParts& parts, Vec2 room);
    /// The elements that are on, fitted; kept until the next call.
    const std::vector<RectTransform*>& Members(const LayoutParts& parts);
    int MainAxis() const { return Arrangement == Kind::Row ? 0 : 1; }
    int ColumnCount(float width) const;
    Vec2 GridSize(int count, float width) const;
    float LineLength(const std::vector<RectTransform*>& members) const;
    void ArrangeLine(const std::vector<RectTransform*>& members, Vec2 room) const;
    void ArrangeGrid(const std::vector<RectTransform*>& members, Vec2 room) const;
    void Put(RectTransform& member, Vec2 fromTopLeft) const;

    std::vector<RectTransform*> members;
};

/// Keeps the element's width at a multiple of its height.
class AspectFitter final : public Component {
public:
    float AspectRatio = 1;
};

/// Keeps the element as tall as one somewhere below it, and a margin: a card that grows with its list.
class HeightFitter final : public Component {
public:
    Ref<RectTransform> Content;
    float Margin = 0;
};

}  // namespace engine
