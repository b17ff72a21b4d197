#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace engine {

/// A load under way.
struct SceneLoad {
    float Progress = 0;  ///< waits at 0.9 until activation is allowed, and is 1 when done
    bool AllowActivation = true;
    bool IsDone = false;
};

/// The scenes are builder functions. Loads and unloads happen at the end of a frame, in this order: the old scene is
/// destroyed, `Unloaded`, the new one is built whole, `OnCreate`, `Loaded`, `OnStart`. An unknown name throws.
class Scenes {
public:
    /// A scene's index is its place in the order of these calls.
    static void Register(std::string name, std::function<void()> builder);

    static void Load(const std::string& name);
    static void Load(int index);
    /// Takes a few frames, so that a loading screen can show.
    static std::shared_ptr<SceneLoad> LoadGradually(const std::string& name);
    /// Adds a scene to the running one; it goes with `Unload` or with the next load.
    static void Add(const std::string& name);
    static void Unload(const std::string& name);

    static const std::string& ActiveName();
    /// -1 before the first load.
    static int ActiveIndex();

    /// With the scene's name; for added scenes too.
    static Event<const std::string&>& Loaded();
    static Event<const std::string&>& Unloaded();

private:
    friend class Engine;

    static void RunRequests();
    static void Replace(int index);
    static void Build(int index, int worldScene);
    static void Remove(int index);
};

}  // namespace engine
