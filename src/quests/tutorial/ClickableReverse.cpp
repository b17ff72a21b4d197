#include "quests/tutorial/ClickableReverse.h"

#include "engine/gui/Gui.h"

namespace game {

template <class Handler>
std::vector<Ref<Handler>> ClickableReverse::HandlersAt(Vec2 position) const {
    std::vector<Ref<Handler>> handlers;
    for (const Ref<SceneObject>& element : Gui::HitTest(position)) {
        if (element == &Object()) continue;
        for (const Ref<Component>& component : element->FindAll<Component>()) {
            if (const auto handler = component.As<Handler>(); handler && component->IsActive())
                handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Handler>
void ClickableReverse::Release(std::vector<Hold<Handler>>& holds, const PointerPtr& pointer,
                               void (Handler::*end)(const PointerPtr&)) {
    for (Hold<Handler>& hold : std::exchange(holds, {})) {
        if (pointer && hold.Pointer != pointer) {
            holds.push_back(std::move(hold));
        } else if (hold.Target) {
            (*hold.Target.*end)(hold.Pointer);
        }
    }
}

void ClickableReverse::OnPointerDown(const PointerPtr& pointer) {
    for (const auto& handler : HandlersAt<PressHandler>(pointer->Position)) {
        downPressedComponents.push_back({handler, pointer});
        handler->OnPointerDown(pointer);
    }
}

void ClickableReverse::OnPointerUp(const PointerPtr& pointer) {
    Release(downPressedComponents, pointer, &PressHandler::OnPointerUp);
}

// Only this pointer's: another finger may still be holding a control below.
void ClickableReverse::OnPointerExit(const PointerPtr& pointer) {
    Release(downPressedComponents, pointer, &PressHandler::OnPointerUp);
}

void ClickableReverse::OnPointerClick(const PointerPtr& pointer) {
    for (const auto& handler : HandlersAt<PressHandler>(pointer->Position)) handler->OnPointerClick(pointer);
    Clicked();
}

// A drag stays with what it began on, as it does without the panel: a stick must not lose a thumb that slides off it.
void ClickableReverse::OnBeginDrag(const PointerPtr& pointer) {
    for (const auto& handler : HandlersAt<DragHandler>(pointer->PressPosition)) {
        dragedComponents.push_back({handler, pointer});
        handler->OnBeginDrag(pointer);
    }
}

// What lies under the finger takes the drag up too: a step that ended under a held finger let go of the stick, and
// the next step's panel hands the drag back to it, so that the thumb follows the finger again.
void ClickableReverse::OnDrag(const PointerPtr& pointer) {
    for (const auto& hold : std::vector(dragedComponents)) {
        if (hold.Pointer == pointer && hold.Target) hold.Target->OnDrag(pointer);
    }
    for (const auto& handler : HandlersAt<DragHandler>(pointer->Position)) {
        const bool held = std::ranges::any_of(
            dragedComponents, [&](const auto& hold) { return hold.Pointer == pointer && hold.Target == handler; });
        if (held) continue;
        dragedComponents.push_back({handler, pointer});
        handler->OnBeginDrag(pointer);
        handler->OnDrag(pointer);
    }
}

void ClickableReverse::OnEndDrag(const PointerPtr& pointer) {
    Release(dragedComponents, pointer, &DragHandler::OnEndDrag);
}

void ClickableReverse::OnSwitchedOff() {
    OnPointerUp(nullptr);
    OnEndDrag(nullptr);
}

}  // namespace game
