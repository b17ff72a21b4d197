#pragma once

#include "core/Game.h"

// Aids to call for a while from the code that is being looked into.

namespace engine {
class Text;
}

namespace game {

/// Shows points in the world for a few frames.
class DebugDraw : public Component {
public:
    static inline PerRun<bool> Enabled{true};

    /// Made under the camera root if there is none.
    static Ref<DebugDraw> Instance();
    /// `time` is in frames. With all spheres in use, the one with the fewest frames left is taken.
    static void Sphere(Vec3 pos, float scale, Color color, int time);
    /// A thin line that goes after `seconds` of game time.
    static void Ray(Vec3 from, Vec3 to, Color color, float seconds);

private:
    struct DbgObject {
        Ref<SceneObject> obj;
        int timer = 0;
    };

    void OnFrame() override;
    DbgObject& TakeSlot();

    static inline Ref<DebugDraw> instance;

    Ref<SceneObject> debugRoot;  ///< a child, so that this component goes on while the spheres are hidden
    std::array<DbgObject, 20> dbgObjects;
};

/// Named stopwatches.
namespace Profiler {

/// From zero.
void Start(const std::string& key);
/// Throws for a key that was never started.
void Stop(const std::string& key);
/// "key 12 [ms] | 12345 [us]" for each.
std::vector<std::string> GetResults();

}  // namespace Profiler

namespace UITemplate {

/// A log on the screen, once it is given a label.
struct Debug {
    static inline Ref<Text> logText;

    static void LogMessage(std::string_view message);
};

}  // namespace UITemplate
}  // namespace game
