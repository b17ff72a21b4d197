#pragma once

#include "core/Game.h"

namespace game {

class BaseTask;
class Qwest;

/// A pooled trigger in the city that the path line leads to.
class QwestMarker : public Component {
protected:
    void OnSwitchedOn() override;
};

/// A marker that counts on foot only. A hero who drives into it is offered the button to get out.
class WalkInMarker : public QwestMarker {
    virtual void OnHeroArrived() = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Starts its quest as he walks in, and also as it comes on round him, as a new job may where he stands.
class QwestStart : public WalkInMarker {
public:
    game::Qwest* Qwest = nullptr;

    /// For a start put back by a quest that failed under his feet: if he stands in it, it waits until he has left it
    /// and walks in again.
    void WaitForHimToLeave();

private:
    void OnSwitchedOn() override;
    void OnHeroArrived() override;
    bool IsRoundTheHero() const;

    int heldUntilStep =
        -1;  ///< he stood in it as it came on: his first report as arriving, up to this step, is not one
};

/// Reports that its task's point is reached, and goes.
class QwestPoint : public WalkInMarker {
public:
    Ref<BaseTask> Task;

private:
    void OnHeroArrived() override;
};

/// Reports each time that the hero drives in, with the sound of the source beside it. Its task takes it away.
/// The vehicle is in as soon as any of its body meets the trigger, or the hero in its seat does, and is reported once
/// for each time in.
class QwestVehiclePoint : public QwestMarker {
public:
    Ref<BaseTask> Task;

    void SetRadius(float triggerRadius);

private:
    void OnSwitchedOn() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> inside;  ///< of the vehicle he drives, since it drove in
};

}  // namespace game
