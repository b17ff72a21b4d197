#pragma once

#include "core/pool/PoolManager.h"

namespace game {

class MarkContainer;

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// The part of a search that does not depend on what is searched for: its screen marks.
class MarkingProcess : public ISeachProcess {
public:
    int countMarks = 10;
    std::string markType = "Kill";

    void Initialize() override;
    void Release() override;
    /// What the marks point at, nearest first.
    const std::vector<Ref<SceneObject>>& Targets() const { return targets; }

protected:
    /// Gives the marks to the candidates nearest to the hero; those left over lose their targets.
    void MarkNearest(std::vector<Ref<SceneObject>> candidates);

private:
    std::vector<Ref<SceneObject>> targets;
    std::vector<std::shared_ptr<MarkContainer>> marks;
};

/// Points screen marks at the pooled `T`s in use that are nearest to the hero and meet a condition.
template <class T>
class SearchProcess : public MarkingProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;

    std::function<bool(T&)> Condition = [](T&) { return true; };

    SearchProcess() = default;
    explicit SearchProcess(std::function<bool(T&)> condition) : Condition(std::move(condition)) {}

    void Processing() override {
        const int count = PoolManager::Instance().GetItemInUse<T>(founded);
        std::vector<Ref<SceneObject>> candidates;
        for (const Ref<T>& found : std::span(founded).first(count)) {
            if (Condition(*found)) candidates.push_back(found->Object());
        }
        MarkNearest(std::move(candidates));
    }

private:
    std::array<Ref<T>, C_ARRAY_SIZE> founded;
};

/// Runs a search every 0.3 s from `Init` until it is destroyed.
class SearchProcessing : public Component {
public:
    std::unique_ptr<ISeachProcess> process;

    void Init();

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;

    SlowUpdateProc updateProcess;
    bool isInit = false;
};

}  // namespace game
