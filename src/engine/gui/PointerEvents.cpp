// Turns the mouse and the fingers into the events of `PressHandler` and `DragHandler`.

#include <deque>
#include <map>

#include "engine/base/PerRun.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Widgets.h"
#include "engine/input/Devices.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

// Both ids are below zero, so a tap comes to the handlers as a kind of mouse and cannot clash with
// a finger's.
constexpr int MouseId = -1;
constexpr int TapId = -2;
constexpr float ClearDrag = 16;  ///< canvas units

// The list is complete before the first event goes out, so `Send` does not walk the object's
// components while handlers run. An empty object gives an empty list, which is why callers of
// `Send` need no check.
template <class Handler>
std::vector<Ref<Component>> ActiveHandlers(const Ref<SceneObject>& object) {
    std::vector<Ref<Component>> active;
    if (!object) return active;
    for (const Ref<Handler>& handler : object->FindAll<Handler>()) {
        if (const auto component = handler.template As<Component>(); component->IsActive()) active.push_back(component);
    }
    return active;
}

// An element whose handlers are all inactive is passed over like one that has none. Empty if the
// root is reached without a find.
template <class Handler>
Ref<SceneObject> HandlerAbove(Ref<SceneObject> object) {
    while (object && ActiveHandlers<Handler>(object).empty()) object = object->Parent();
    return object;
}

Ref<SceneObject> FrontAt(Vec2 position) {
    const auto hits = Gui::HitTest(position);
    return hits.empty() ? nullptr : hits.front();
}

/// One pointer, and the elements that it is dealing with.
class Track {
public:
    Track(int id, Vec2 position) : pointer(std::make_shared<Pointer>(Pointer{id, position})) {}

    Vec2 Position() const { return pointer->Position; }

    // `Delta` is brought up to date even when nothing is dragged. In the frame in which a drag
    // begins, `OnBeginDrag` and `OnDrag` both go out.
    void MoveTo(Vec2 position) {
        pointer->Delta = position - std::exchange(pointer->Position, position);
        if (!dragged || pointer->Delta == Vec2()) return;
        if (!dragging && !BeginDrag()) return;
        Send(dragged, &DragHandler::OnDrag);
    }

    // Moving between two graphics below the same handler sends nothing, as the target is the
    // handler's element and not the graphic.
    void Hover(const Ref<SceneObject>& front) {
        const Ref<SceneObject> target = HandlerAbove<PressHandler>(front);
        if (target == hovered) return;
        Send(std::exchange(hovered, target), &PressHandler::OnPointerExit);
        Send(hovered, &PressHandler::OnPointerEnter);
    }

    void Press() {
        const Ref<SceneObject> front = FrontAt(Position());
        // A finger has no hover before it lands: this sends its `OnPointerEnter` ahead of
        // `OnPointerDown`, and finds the element to press.
        Hover(front);
        pointer->PressPosition = Position();
        pressed = hovered;
        dragged = HandlerAbove<DragHandler>(front);
        Send(pressed, &PressHandler::OnPointerDown);
    }

    void Release(bool mayClick) {
        const Ref<SceneObject> released = std::exchange(pressed, {});
        // Decided before `OnPointerUp` goes out, because that handler may change what lies under
        // the pointer. If a drag has taken the press away, `released` is empty and there is no
        // click.
        const bool clicked = mayClick && released && HandlerAbove<PressHandler>(FrontAt(Position())) == released;
        Send(released, &PressHandler::OnPointerUp);
        if (clicked) Send(released, &PressHandler::OnPointerClick);
        if (std::exchange(dragging, false)) Send(dragged, &DragHandler::OnEndDrag);
        dragged = {};
    }

private:
    bool BeginDrag() {
        const auto handler = dragged->Find<DragHandler>();
        // Measured from the press and not from the last frame, so that slow movement adds up. In
        // canvas units: in a window of 3840 by 2160 the scale is 2, and 16 units are 32 pixels.
        const float distance = Distance(Position(), pointer->PressPosition) / Canvas::Scale();
        if (!handler || (handler->WaitsForClearDrag() && distance < ClearDrag)) return false;
        // Emptying `pressed` is what keeps the later release from clicking. An element that is
        // both pressed and dragged keeps its press.
        if (pressed != dragged) Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp);
        Send(dragged, &DragHandler::OnBeginDrag);
        return dragging = true;
    }

    template <class Handler>
    void Send(const Ref<SceneObject>& object, void (Handler::*event)(const PointerPtr&)) const {
        for (const Ref<Component>& component : ActiveHandlers<Handler>(object)) {
            Callbacks::Guarded(*component, [&] { (*component.As<Handler>().*event)(pointer); });
        }
    }

    std::shared_ptr<Pointer> pointer;
    // `hovered` follows the pointer, while the other two are chosen in `Press` and stay until the
    // release or, for `pressed`, until a drag takes over.
    Ref<SceneObject> hovered, pressed, dragged;
    bool dragging = false;
};

struct Pointers {
    Track MouseTrack{MouseId, {}};
    std::map<int, Track> Fingers;
    std::deque<Vec2> Taps;
    std::optional<Track> TapTrack;

    // The release comes first, so that an element hears of the up and the click before the exit.
    static void Lift(Track& track, bool mayClick) {
        track.Release(mayClick);
        track.Hover({});
    }

    void SendMouse() {
        if (Mouse::IsLocked() || Touches::InUse() || DevPanel::HasMouse() || Mouse::Position() == Vec2(-1)) {
            // Repeating this in later frames does no harm: once the targets are empty, nothing is
            // sent.
            return Lift(MouseTrack, false);
        }
        MouseTrack.MoveTo(Mouse::Position());
        const Ref<SceneObject> front = FrontAt(Mouse::Position());
        MouseTrack.Hover(front);
        if (const auto view = front ? front->FindAbove<ScrollView>() : nullptr; view && Mouse::Wheel() != 0) {
            view->Scroll(Mouse::Wheel());
        }
        // Press before release, so that a button reported as both down and up in one frame still
        // clicks.
        if (Keys::WentDown(Key::MouseLeft)) MouseTrack.Press();
        if (Keys::WentUp(Key::MouseLeft)) MouseTrack.Release(true);
    }

    void SendFinger(const Touch& touch) {
        // Makes a track only for an id that is not there yet; otherwise the arguments are ignored
        // and the finger's own track is found.
        Track& track = Fingers.try_emplace(touch.Id, touch.Id, touch.Position).first->second;
        if (touch.Phase == TouchPhase::Began) return track.Press();
        track.MoveTo(touch.Position);
        if (touch.Phase != TouchPhase::Ended) return;
        // Must come before the erase, which destroys `track`. A handler that kept the pointer's
        // record still holds it afterwards.
        Lift(track, true);
        Fingers.erase(touch.Id);
    }

    // A tap takes two calls, one for the press and one for the release with its click, so handlers
    // see it held in between. Two queued taps take four calls.
    void SendTap() {
        if (TapTrack) {
            Lift(*TapTrack, true);
            TapTrack.reset();
        } else if (!Taps.empty()) {
            TapTrack.emplace(TapId, Taps.front());
            Taps.pop_front();
            TapTrack->Press();
        }
    }
};

PerRun<Pointers> pointers;

}  // namespace

void Gui::Tap(Vec2 position) {
    pointers->Taps.push_back(position);
}

void Gui::SendPointerEvents() {
    pointers->SendMouse();
    for (const Touch& touch : Touches::All()) pointers->SendFinger(touch);
    pointers->SendTap();
}

}  // namespace engine
