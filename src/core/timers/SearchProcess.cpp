/*
 * Keeps a fixed set of screen marks on the nearest results of a repeated search. Init creates the
 * marks and starts the timer, physics steps advance it, and each run ends in MarkNearest;
 * destruction gives the marks back.
 */
#include "core/timers/SearchProcess.h"

#include "player/services/PlayerInteractionsManager.h"
#include "ui/map/UIMarkManager.h"

namespace game {

void MarkingProcess::Initialize() {
    if (!UIMarkManager::InstanceExist()) return;
    for (int i = 0; i < countMarks; ++i) marks.push_back(UIMarkManager::Instance()->AddDinamicMark({}, markType));
}

void MarkingProcess::Release() {
    targets.clear();
    if (const Ref<UIMarkManager> manager = UIMarkManager::Instance()) {
        for (const MarkContainerPtr& mark : marks) manager->RemoveDinamicMarks(mark);
    }
    marks.clear();
}

void MarkingProcess::MarkNearest(std::vector<Ref<SceneObject>> candidates) {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    const Vec3 playerPosition = hero ? hero->GetPlayerPosition() : Vec3();
    // Squared distances sort like real ones, and candidates equally far away keep their order.
    std::ranges::stable_sort(candidates, {}, [&](const Ref<SceneObject>& candidate) {
        return LengthSquared(candidate->Position() - playerPosition);
    });
    candidates.resize(std::min<size_t>(candidates.size(), countMarks));
    targets = std::move(candidates);
    // Runs over the marks, not the targets: with ten marks and three targets, the last seven are
    // cleared.
    for (size_t i = 0; i < marks.size(); ++i) marks[i]->Target = i < targets.size() ? targets[i] : Ref<SceneObject>();
}

void SearchProcessing::Init() {
    constexpr float Period = 0.3f;
    isInit = true;
    process->Initialize();
    updateProcess = {[this] { process->Processing(); }, Period};
}

void SearchProcessing::OnPhysicsStep() {
    // Until Init has run, there may be no process to call.
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

}  // namespace game
