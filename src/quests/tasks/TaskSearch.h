#pragma once

#include "core/timers/SearchProcess.h"

namespace game {

/// The searches with which a task marks its targets on the screen, on one scene object that lasts as long as the task.
class TaskSearch {
public:
    template <class T>
    void Start(std::string_view taskType, int countMarks, std::string markType, std::function<bool(T&)> condition) {
        if (!searchGo) searchGo = SceneObject::Create(fmt::format("SearchProcessing_{}", taskType));
        auto process = std::make_unique<SearchProcess<T>>(std::move(condition));
        process->countMarks = countMarks;
        process->markType = std::move(markType);
        SearchProcessing& processing = searchGo->Add<SearchProcessing>();
        processing.process = std::move(process);
        processing.Init();
    }

    void Stop() {
        if (searchGo) std::exchange(searchGo, {})->Destroy();
    }

private:
    Ref<SceneObject> searchGo;
};

}  // namespace game
