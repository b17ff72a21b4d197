#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Timers.h"

namespace engine {

/// Everything that exists in the run, and the order in which it is called. Private to the engine.
class World {
public:
    static constexpr int MainScene = 0;  ///< added scenes count up from here
    static constexpr int KeptScene = -1;
    static constexpr int OriginalsScene = -2;

    static World& Get();

    std::vector<SceneObject*> Tops;  ///< the objects without a parent; they own those below
    std::vector<SceneObject*> OriginalTops;
    std::map<std::string, Ref<SceneObject>> Originals;  ///< by template name
    int ReceivingScene = MainScene;                     ///< where new top objects go
    int BuildDepth = 0;
    std::vector<SceneObject*> BeingBuilt;
    Routines Running;
    DelayedCalls Calls;

    /// Puts a component that has become active into the phases that it takes.
    void Enlist(Component& component);
    /// Of a component that has become inactive: while a phase runs, it leaves that phase as the phase ends.
    void NoteSwitchedOff(Component& component);
    void RunStarts();
    /// One of `PhysicsStep`, `Frame`, `LateFrame` and `DeveloperPanel`, after the starts that are due.
    void RunPhase(Callback phase);

    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component);
    void RunDestruction();
    /// At once: the top objects whose scene passes the test.
    void DestroyScenes(const std::function<bool(int scene)>& test);

private:
    /// A component in a phase. The phases are walked in every step and frame, and their components lie apart from
    /// each other: the member keeps the target's address beside its lifetime, so that the walk can ask for both ahead
    /// of the member's turn without waiting for either.
    struct Member {
        int Priority;
        Component* Target;  ///< only while `Life` holds
        Lifetime Life;

        Member(int priority, Component& component)
            : Priority(priority), Target(&component), Life(component.GetLifetime()) {}
        /// The target, or null once it is gone.
        Component* Get() const { return Life.IsAlive() ? Target : nullptr; }
        bool operator<(const Member& other) const {
            return Priority != other.Priority ? Priority < other.Priority : Life.Generation < other.Life.Generation;
        }
    };
    struct Phase {
        std::vector<Member> Members;  ///< sorted
        std::vector<Member> Newcomers;
    };
    struct Doomed {
        Ref<SceneObject> Object;
        double Time;
    };

    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    static void EndLifetimes(SceneObject& object);

    std::array<Phase, 4> phases;
    std::vector<Member> unstarted;
    int runningPhase = -1;
    std::vector<Member> switchedOff;  ///< while `runningPhase` runs
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
