#include "core/timers/SearchProcess.h"

#include "player/services/PlayerInteractionsManager.h"

namespace game {

void MarkingProcess::Initialize() {
    // TODO(ui): keep countMarks marks from UIMarkManager::AddDinamicMark(no target, markType)
}

void MarkingProcess::Release() {
    targets.clear();
    // TODO(ui): if UIMarkManager::InstanceExist, RemoveDinamicMarks for each mark
}

void MarkingProcess::MarkNearest(std::vector<Ref<SceneObject>> candidates) {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    const Vec3 playerPosition = hero ? hero->GetPlayerPosition() : Vec3();
    std::ranges::stable_sort(candidates, {}, [&](const Ref<SceneObject>& candidate) {
        return LengthSquared(candidate->Position() - playerPosition);
    });
    candidates.resize(std::min<size_t>(candidates.size(), countMarks));
    targets = std::move(candidates);
    // TODO(ui): mark i gets targets[i] as its target, the other marks none
}

void SearchProcessing::Init() {
    constexpr float Period = 0.3f;
    isInit = true;
    process->Initialize();
    updateProcess = {[this] { process->Processing(); }, Period};
}

void SearchProcessing::OnPhysicsStep() {
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

}  // namespace game
