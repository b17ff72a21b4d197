/*
 * Queues scene loads, additions and unloads, and carries them out together when `RunRequests` is
 * called. The public calls only look a scene up and record a request; `RunRequests` hands those
 * that are due to `Replace`, `Build` and `Remove`, which change the world's objects and announce
 * it. Requests hold a scene's index in `Definitions`, so that list may only grow at its end.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Definition {
    std::string Name;
    std::function<void()> Build;
};

struct Request {
    enum class Kind { Replace, Add, Unload } Action;
    int Index;
    std::shared_ptr<SceneLoad> Gradual;
};

struct State {
    std::vector<Definition> Definitions;
    std::vector<Request> Requests;
    std::vector<int> Added;
    int Active = -1;
    Event<const std::string&> Loaded;
    Event<const std::string&> Unloaded;
};

PerRun<State> scenes;

int IndexOf(const std::string& name) {
    const auto found = std::ranges::find(scenes->Definitions, name, &Definition::Name);
    if (found == scenes->Definitions.end()) throw std::invalid_argument("There is no scene named " + name);
    return static_cast<int>(found - scenes->Definitions.begin());
}

// The shift by one keeps `MainScene`, 0, free: the added scene with index 0 gets 1, and index 2
// gets 3.
int WorldSceneOfAdded(int index) {
    return World::MainScene + 1 + index;
}

/// Moves a gradual load on by one frame, and tells whether it may now happen.
bool Advance(SceneLoad& load) {
    constexpr float Ready = 0.9f;
    constexpr float ProgressPerFrame = 0.15f;
    // Read before the step, so that reaching 0.9 is not enough in the same call: from 0, the sixth
    // call reaches it and the seventh is the first that can return true.
    const bool wasReady = load.Progress >= Ready;
    load.Progress = std::min(load.Progress + ProgressPerFrame, Ready);
    return wasReady && load.AllowActivation;
}

void Announce(const Event<const std::string&>& notice, int index) {
    // A copy, since a handler that registers a scene may move the definitions.
    const std::string name = scenes->Definitions[index].Name;
    Callbacks::Guarded(name, [&] { notice(name); });
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> builder) {
    scenes->Definitions.push_back({std::move(name), std::move(builder)});
}

void Scenes::Load(const std::string& name) {
    // Of several loads asked for in one frame, the last one wins.
    const int index = IndexOf(name);
    std::erase_if(scenes->Requests, [](const Request& r) { return r.Action == Request::Kind::Replace && !r.Gradual; });
    scenes->Requests.push_back({Request::Kind::Replace, index, nullptr});
}

void Scenes::Load(int index) {
    Load(scenes->Definitions.at(index).Name);
}

std::shared_ptr<SceneLoad> Scenes::LoadGradually(const std::string& name) {
    scenes->Requests.push_back({Request::Kind::Replace, IndexOf(name), std::make_shared<SceneLoad>()});
    return scenes->Requests.back().Gradual;
}

void Scenes::Add(const std::string& name) {
    scenes->Requests.push_back({Request::Kind::Add, IndexOf(name), nullptr});
}

void Scenes::Unload(const std::string& name) {
    scenes->Requests.push_back({Request::Kind::Unload, IndexOf(name), nullptr});
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return scenes->Active < 0 ? none : scenes->Definitions[scenes->Active].Name;
}

int Scenes::ActiveIndex() {
    return scenes->Active;
}

Event<const std::string&>& Scenes::Loaded() {
    return scenes->Loaded;
}
Event<const std::string&>& Scenes::Unloaded() {
    return scenes->Unloaded;
}

void Scenes::RunRequests() {
    // Taken out first, as `Replace` edits `Requests` and builders may add to it. Order counts: a
    // scene added before a load in the same round is destroyed by that load, one added after it
    // joins the new scene.
    std::vector<Request> due;
    std::erase_if(scenes->Requests, [&](const Request& request) {
        if (request.Gradual && !Advance(*request.Gradual)) return false;
        due.push_back(request);
        return true;
    });
    for (const auto& [action, index, gradual] : due) {
        if (action == Request::Kind::Replace) {
            Replace(index);
        } else if (action == Request::Kind::Unload) {
            Remove(index);
        } else if (std::ranges::count(scenes->Added, index) == 0) {
            // Listed once only, as a second addition would share the same world scene.
            scenes->Added.push_back(index);
            Build(index, WorldSceneOfAdded(index));
        }
        // Set last, so `IsDone` is still false during `Loaded` and `OnStart`.
        if (gradual) *gradual = {.Progress = 1, .IsDone = true};
    }
}

void Scenes::Replace(int index) {
    World::Get().DestroyScenes([](int scene) { return scene >= World::MainScene; });
    // What the old scene asked for goes with it.
    std::erase_if(scenes->Requests, [](const Request& r) { return r.Gradual || r.Action != Request::Kind::Replace; });
    // The requests were cleared before these handlers run, so what a handler asks for is kept.
    // `Active` still names the old scene here.
    for (const int added : std::exchange(scenes->Added, {})) Announce(scenes->Unloaded, added);
    if (scenes->Active >= 0) Announce(scenes->Unloaded, scenes->Active);
    scenes->Active = index;
    Time::state.SceneLoadTime = Time::Precise();
    Build(index, World::MainScene);
}

void Scenes::Build(int index, int worldScene) {
    World& world = World::Get();
    {
        // The block ends the build scope before `Loaded` is announced.
        const BuildScope building;
        world.ReceivingScene = worldScene;
        Callbacks::Guarded(scenes->Definitions[index].Name, scenes->Definitions[index].Build);
        world.ReceivingScene = World::MainScene;
    }
    Announce(scenes->Loaded, index);
    world.RunStarts();
}

void Scenes::Remove(int index) {
    // A scene that was not added, such as one that is only the active one, is left alone and
    // nothing is announced.
    if (std::erase(scenes->Added, index) == 0) return;
    World::Get().DestroyScenes([index](int scene) { return scene == WorldSceneOfAdded(index); });
    Announce(scenes->Unloaded, index);
}

}  // namespace engine
