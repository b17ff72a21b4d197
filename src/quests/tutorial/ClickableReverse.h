#pragma once

#include "core/Game.h"
#include "engine/gui/Pointer.h"

namespace game {

/// On the panel that covers the screen during a step: notices taps, and hands every pointer on to the controls below.
class ClickableReverse : public Component, public PressHandler, public DragHandler {
public:
    Event<> Clicked;

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnPointerUp(const PointerPtr& pointer) override;
    void OnPointerClick(const PointerPtr& pointer) override;
    /// Releases what the pointer pressed below, as if it had been lifted.
    void OnPointerExit(const PointerPtr& pointer) override;
    void OnBeginDrag(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;
    void OnEndDrag(const PointerPtr& pointer) override;
    bool WaitsForClearDrag() const override { return false; }

private:
    /// A handler below, and the pointer that it holds.
    template <class Handler>
    struct Hold {
        Ref<Handler> Target;
        PointerPtr Pointer;
    };

    void OnSwitchedOff() override;
    template <class Handler>
    std::vector<Ref<Handler>> HandlersAt(Vec2 position) const;
    /// Ends the holds of one pointer, or with none, of all.
    template <class Handler>
    static void Release(std::vector<Hold<Handler>>& holds, const PointerPtr& pointer,
                        void (Handler::*end)(const PointerPtr&));

    std::vector<Hold<PressHandler>> downPressedComponents;
    std::vector<Hold<DragHandler>> dragedComponents;
};

}  // namespace game
