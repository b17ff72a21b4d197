/*
 * Scores the machine by giving it work and rating how well it copes. Init arms a test and its
 * timer, the frame or physics callback does the work while isInit holds, and EndTesting stores the
 * score and raises EndTestingEvent. The strings from Variants serve both as the CPU load and as
 * the patterns for CountRegexes.
 */
#include "core/performance/PerformanceTests.h"

#include <regex>

#include "engine/platform/Machine.h"

namespace game {

void PerformanceTest::Init() {
    IsEnd = false;
    isInit = true;
    timer = DetectingTime;
}

// The state is settled before the event fires and not touched after it, so a listener may call
// Init for another run.
void PerformanceTest::EndTesting(float result) {
    Result = result;
    isInit = false;
    IsEnd = true;
    EndTestingEvent(Result, *this);
}

void FpsTest::Init() {
    PerformanceTest::Init();
    fpsCounter = 0;
}

void FpsTest::OnFrame() {
    if (!isInit) return;
    timer -= Time::Delta();
    // With a MaxFps of 58, 290 frames in 5 seconds give 290 / 5 * (100 / 58) = 100. The frame that
    // ends the run is not counted.
    if (timer <= 0) return EndTesting(fpsCounter / DetectingTime * (100 / MaxFps));
    ++fpsCounter;
}

void InstantiateTest::Init() {
    PerformanceTest::Init();
    timer = DetectingTime / InstantiateObjectsCount;
    // Makes up for copies due faster than physics steps: 500 in 5 seconds are 0.01 apart, so a
    // step of 0.02 makes 2. A DetectingTime of 0 gives infinity, which OnPhysicsStep caps before
    // truncating.
    Counter = timer < Time::Step ? Time::Step / timer : 1;
    count = 0;
}

void InstantiateTest::OnPhysicsStep() {
    constexpr float FailurePenalty = 10;
    if (!isInit) return;
    // Once the timer has run out it stays out: every later step makes a batch.
    for (int left = timer <= 0 ? TruncateToInt(std::min(Counter, InstantiateObjectsCount + 1)) : 0; left > 0; --left) {
        try {
            Instantiate();
        } catch (const std::exception&) {
            Result -= FailurePenalty;
        }
        // Failures count as attempts too, so the test ends even when no copy succeeds.
        ++count;
    }
    timer -= Time::Step;
    if (count >= InstantiateObjectsCount) EndTesting(Result);
}

void InstantiateTest::Instantiate() {
    const Ref<SceneObject> point = Random().Pick(InstantiatePoints);
    SceneObject& copy = Random().Pick(InstantiateObjects).Copy(point->Position(), point->Rotation());
    copy.Name = std::to_string(count);
    ObjectsInScene.push_back(copy);
    if (ObjectsInScene.size() <= MaxObjectOnScene) return;
    if (ObjectsInScene.front()) ObjectsInScene.front()->Destroy();
    ObjectsInScene.pop_front();
}

std::vector<std::string> Variants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void CPUTest::Init() {
    PerformanceTest::Init();
    totalMilliseconds = 0;
    rounds = 0;
}

void CPUTest::OnPhysicsStep() {
    constexpr float point = 0.27f;
    if (!isInit) return;
    const double start = Clock::Stopwatch();
    for (int left = TruncateToInt(count * point); left > 0; --left) Variants::variantsCopy();
    totalMilliseconds += (Clock::Stopwatch() - start) * 1000;
    ++rounds;
    timer -= Time::Step;
    // An average of 5 ms per step scores 90; beyond 50 ms the score is negative.
    if (timer <= 0) EndTesting(static_cast<float>(100 - 2 * totalMilliseconds / rounds));
}

// Ten characters on 4 processors split into 2, 2, 2 and 4.
std::vector<std::string> CPUTest::Chunks(const std::string& sequence) {
    const size_t pieces = Machine::ProcessorCount();
    const size_t length = sequence.size() / pieces;
    std::vector<std::string> chunks;
    for (size_t i = 0; i < pieces; ++i)
        chunks.push_back(sequence.substr(i * length, i + 1 < pieces ? length : std::string::npos));
    return chunks;
}

std::vector<int> CPUTest::CountRegexes(const std::string& chunk) {
    std::vector<int> counts;
    for (const std::string& variant : Variants::variantsCopy()) {
        // Must be a named object, because the iterators keep a pointer to it.
        const std::regex pattern(variant);
        counts.push_back(std::distance(std::sregex_iterator(chunk.begin(), chunk.end(), pattern), {}));
    }
    return counts;
}

}  // namespace game
