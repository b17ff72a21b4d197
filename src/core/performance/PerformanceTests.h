#pragma once

#include <array>
#include <deque>

#include "core/Game.h"

namespace game {

/// One measurement of the machine. A score of 100 just meets its target.
class PerformanceTest : public Component {
public:
    float DetectingTime = 0;          ///< seconds
    bool IsNotReturnResults = false;  ///< it only adds load
    bool IsEnd = false;
    float Result = 0;
    Event<float, PerformanceTest&> EndTestingEvent;

    /// Starts a measurement; a test may be run again.
    virtual void Init();
    float GetResult() const { return Result; }

protected:
    void EndTesting(float result);

    bool isInit = false;  ///< measuring
    float timer = 0;
};

class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58;  ///< scores 100

    void Init() override;

private:
    void OnFrame() override;

    float fpsCounter = 0;
};

/// Makes copies in batches, and loses 10 points for each that fails.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<Template> InstantiateObjects;
    std::vector<Ref<SceneObject>> InstantiatePoints;
    float MaxObjectOnScene = 0;
    float InstantiateObjectsCount = 0;

    void Init() override;

private:
    void OnPhysicsStep() override;
    void Instantiate();

    std::deque<Ref<SceneObject>> ObjectsInScene;  ///< oldest first
    float Counter = 1;                            ///< copies in a batch
    int count = 0;                                ///< attempts so far
};

namespace Variants {
std::vector<std::string> variantsCopy();
}

/// Loses two points for each millisecond that its work takes in a physics step.
class CPUTest : public PerformanceTest {
public:
    float count = 100;

    /// One piece for each processor; the last takes the rest.
    static std::vector<std::string> Chunks(const std::string& sequence);
    /// The matches of each of the `Variants`.
    static std::vector<int> CountRegexes(const std::string& chunk);

    /// A second run measures afresh.
    void Init() override;

private:
    void OnPhysicsStep() override;

    double totalMilliseconds = 0;
    int rounds = 0;
};

}  // namespace game
