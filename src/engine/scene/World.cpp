#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/Callbacks.h"

namespace engine {

World& World::Get() {
    static PerRun<World> world;
    return *world;
}

void World::Enlist(Component& component) {
    const Member member(component.Priority(), component);
    if (!(component.status & Component::Started)) unstarted.push_back(member);
    for (std::size_t index = 0; index < phases.size(); ++index) {
        const auto phase = static_cast<Callback>(index);
        if (!component.Takes(phase) || (component.listedPhases & Component::Bit(phase))) continue;
        component.listedPhases |= Component::Bit(phase);
        phases[index].Newcomers.push_back(member);
    }
}

void World::RunStarts() {
    while (!unstarted.empty()) {
        std::vector<Member> starting = std::exchange(unstarted, {});
        std::sort(starting.begin(), starting.end());
        for (const Member& member : starting) {
            Component* component = member.Get();
            if (!component || !component->IsActive() || (component->status & Component::Started)) continue;
            component->status |= Component::Started;
            Callbacks::Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void World::RunPhase(Callback phase) {
    static constexpr std::array Methods{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame,
                                        &Component::OnDeveloperPanel};
    RunStarts();
    const auto method = Methods.at(static_cast<int>(phase));
    auto& [members, newcomers] = phases[static_cast<int>(phase)];

    std::sort(newcomers.begin(), newcomers.end());
    const auto firstNew = members.insert(members.end(), newcomers.begin(), newcomers.end());
    std::inplace_merge(members.begin(), firstNew, members.end());
    newcomers.clear();

    // The components are mostly not in the cache by their turn: each, and the word that tells whether it is still
    // there, are asked for a few turns ahead, while the callbacks before it run. A prefetch needs no test first, as it
    // cannot fault, so neither fetch waits for the other.
    constexpr std::size_t FetchedAhead = 6;
    const auto fetch = [&](std::size_t i) {
        const Member& ahead = members[i];
        ahead.Life.Prefetch();
        __builtin_prefetch(ahead.Target);
    };
    for (std::size_t i = 0; i < std::min(FetchedAhead, members.size()); ++i) fetch(i);

    // The members that no longer take the phase leave it as it ends. Each is settled at its turn, after its callback,
    // which is the only place where it can come to ignore the phase; those switched off after their turn are told by
    // `NoteSwitchedOff`. Callbacks add only newcomers, so the kept ones close up in place. A component outlives its
    // own callback, since destruction waits for the end of the frame.
    runningPhase = static_cast<int>(phase);
    const std::size_t count = members.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + FetchedAhead < count) fetch(i + FetchedAhead);
        Component* component = members[i].Get();
        if (!component) continue;
        if (component->IsActive() && (component->status & Component::Started)) {
            Callbacks::Guarded(*component, [&] { (component->*method)(); });
        }
        if (component->IsActive() && component->Takes(phase)) {
            if (kept != i) members[kept] = members[i];
            ++kept;
        } else {
            component->listedPhases &= ~Component::Bit(phase);
        }
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
    runningPhase = -1;

    for (const Member& off : std::exchange(switchedOff, {})) {
        Component* component = off.Get();
        if (!component || component->IsActive() || !(component->listedPhases & Component::Bit(phase))) continue;
        // Listed anew meanwhile, it waits among the newcomers instead.
        const auto place = std::lower_bound(members.begin(), members.end(), off);
        if (place == members.end() || place->Get() != component) continue;
        members.erase(place);
        component->listedPhases &= ~Component::Bit(phase);
    }
}

void World::NoteSwitchedOff(Component& component) {
    if (runningPhase >= 0 && (component.listedPhases & Component::Bit(static_cast<Callback>(runningPhase)))) {
        switchedOff.emplace_back(component.Priority(), component);
    }
}

void World::DestroyLater(SceneObject& object, float delay) {
    doomedObjects.push_back({object, delay > 0 ? Time::Precise() + delay : 0});
}

void World::DestroyLater(Component& component) {
    doomedComponents.push_back(component);
}

void World::RunDestruction() {
    // The last callbacks may doom more.
    while (true) {
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        std::vector<Ref<SceneObject>> objects;
        std::erase_if(doomedObjects, [&](const Doomed& doomed) {
            if (doomed.Object && doomed.Time > Time::Precise()) return false;
            objects.push_back(doomed.Object);
            return true;
        });
        if (components.empty() && objects.empty()) return;

        for (const Ref<Component>& component : components) {
            if (!component) continue;
            component->Retire();
            auto& siblings = component->Object().components;
            const auto place = std::ranges::find_if(siblings, [&](const auto& own) { return component == own.get(); });
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
            component->Object().ChangeComponents();
            component->Object().GatherIgnored();
            component->Object().ListComponents();
            removed->EndLifetime();
        }
        DestroyNow(objects);
    }
}

void World::DestroyScenes(const std::function<bool(int scene)>& test) {
    // The last callbacks may make new objects in those scenes.
    while (true) {
        std::vector<Ref<SceneObject>> objects;
        for (const auto* tops : {&Tops, &OriginalTops}) {
            for (SceneObject* top : *tops) {
                if (test(top->scene)) objects.push_back(top);
            }
        }
        if (objects.empty()) return;
        DestroyNow(objects);
    }
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    // All are switched off before any is destroyed, and all told before any is deleted, so that the last callbacks
    // can still reach each other.
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetOn(false);
    }
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const auto& component : object->FindAllBelow<Component>(Search::IncludeOff)) component->Retire();
    }
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        SceneObject* target = object->Get();
        if (!target) continue;
        // What was added or moved below it in the meantime goes with it.
        for (const auto& component : target->FindAllBelow<Component>(Search::IncludeOff)) component->Retire();
        target->LeaveSiblings();
        EndLifetimes(*target);
        delete target;
    }
}

void World::EndLifetimes(SceneObject& object) {
    object.EndLifetime();
    for (const auto& component : object.components) component->EndLifetime();
    for (SceneObject* child : object.children) EndLifetimes(*child);
}

}  // namespace engine
