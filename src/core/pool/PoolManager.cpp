/*
 * Keeps switched-off copies of templates in pools found by the template's name, and moves them
 * between vacant and in use. Taking a copy registers it in itemsInUse and activeItems before it is
 * switched on; giving it back runs its callbacks, switches it off, calls DeInit and only then ends
 * the use. The per-pool count, the two registers and the overall count must change together, which
 * is why uses end in EndUse. When a pool runs empty it queues a request, and the physics step
 * works the queue off bit by bit.
 */
#include "core/pool/PoolManager.h"

#include "core/session/GameManager.h"
#include "engine/gui/RectTransform.h"

namespace game {
namespace {

/// Copies made ahead, one at a time, after a pool has run empty.
constexpr int RefillCount = 3;

void Reparent(SceneObject& copy, Ref<SceneObject> parent) {
    copy.SetParent(parent, copy.Find<RectTransform>() ? Keep::LocalPose : Keep::WorldPose);
}

void ForEachInitable(const SceneObject& copy, void (IInitable::*operation)()) {
    for (const Ref<IInitable>& initable : copy.FindAll<IInitable>()) (*initable.*operation)();
}

void DropDestroyed(std::vector<Ref<SceneObject>>& copies) {
    std::erase_if(copies, [](const Ref<SceneObject>& copy) { return !copy; });
}

}  // namespace

// A callback equal to one already listed is ignored and keeps its earlier place, so it runs once
// for each return.
void PoolEventProcessor::AddBeforeReturnToPoolEvent(SceneObject& object, PoolEvent callback) {
    std::vector<PoolEvent>& callbacks = beforeReturnToPoolEvent[object];
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(std::move(callback));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(SceneObject& object) {
    // The list is taken out of the map first, so a callback that adds another cannot change the
    // vector being walked. One that throws a standard exception is logged and the rest still run.
    const auto entry = beforeReturnToPoolEvent.extract(object);
    if (!entry) return;
    for (auto callback = entry.mapped().rbegin(); callback != entry.mapped().rend(); ++callback) {
        try {
            (*callback)(object);
        } catch (const std::exception& error) {
            Log::Error("{}\n  before returning {} to its pool", error.what(), object.Path());
        }
    }
    beforeReturnToPoolEvent.erase(object);  // whatever was added meanwhile must not reach the next use
}

PoolManager& PoolManager::Instance() {
    return RequireInstance(instance, "PoolManager is not initialized");
}

void PoolManager::OnCreate() {
    // The first manager stays the instance for as long as it exists.
    if (!instance) instance = this;
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(const Template& prefab, int initialCount) {
    const std::string& name = prefab.Name();
    // The name alone decides: a second template of the same name shares the first one's pool, and
    // its initialCount is ignored.
    if (storage.contains(name)) return;
    if (name.find("(Clone)") != name.npos) throw std::runtime_error("Prefab based objects are only allowed");

    SceneObject& wrapper = Object().AddChild(name + "_Pool");
    wrapper.SetPose({}, {});
    // Use and PoolFillRequest keep pointers to this entry. They stay valid because a std::map does
    // not move its values when others are added.
    Pool& pool = storage[name] = {.Config = {.Prefab = prefab, .InitialCount = initialCount, .Wrapper = wrapper}};
    for (int i = 0; i < initialCount; ++i) AddCopy(pool);
}

void PoolManager::AddCopy(Pool& pool) {
    SceneObject& copy = pool.Config.Prefab.Copy();
    copy.SetOn(false);
    Reparent(copy, pool.Config.Wrapper);
    copy.SetPosition({});
    pool.VacantObjects.push_back(copy);
    ++TotalItemsCount;
}

// The sweep runs only at the limit. With a maximum of 100 and 100 in use, 3 of them destroyed, it
// brings the count down to 97 and the answer is false. It covers the copies of all pools, and
// walks a duplicate of activeItems because EndUse erases from the original.
bool PoolManager::IsAtMaximum(Pool& pool) {
    if (pool.Config.ItemsInUse < pool.Config.MaximumCount) return false;
    // Copies that were destroyed in use never come back, and must not hold their places.
    for (const Ref<SceneObject>& copy : std::vector(activeItems)) {
        if (!copy) EndUse(copy);
    }
    return pool.Config.ItemsInUse >= pool.Config.MaximumCount;
}

bool PoolManager::IsExhausted(const Template& prefab) {
    const auto pool = storage.find(prefab.Name());
    // A missing pool is not exhausted, since GetFromPool would make it.
    return pool != storage.end() && IsAtMaximum(pool->second);
}

bool PoolManager::CompleteRequest(Pool& pool) {
    const PoolConfig& config = pool.Config;
    if (IsAtMaximum(pool)) {
        Log::Warning("PoolManager: pool, named {} exceed maximum object count {}", config.Prefab.Name(),
                     config.MaximumCount);
        return false;
    }
    // Vacant copies take up room as well: with a maximum of 100, 98 in use and 2 vacant leave
    // nothing to add, and no warning is due.
    if (config.ItemsInUse + std::ssize(pool.VacantObjects) >= config.MaximumCount) return false;
    AddCopy(pool);
    return true;
}

// Adds at most one copy per call to spread the cost. A request for 3 goes back to the front with
// 2, then 1, and is gone after the third call, so one pool's request is finished before the next
// begins.
void PoolManager::AutoFill() {
    if (fillRequests.empty()) return;
    PoolFillRequest request = fillRequests.front();
    fillRequests.pop_front();
    // A request that adds nothing is dropped: a full pool at the head of the queue would hold back all the others.
    if (CompleteRequest(*request.Filled) && --request.ToFillCount > 0) fillRequests.push_front(request);
}

Ref<SceneObject> PoolManager::GetFromPool(const Template& prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab, PoolConfig().InitialCount);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

Ref<SceneObject> PoolManager::GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
    const auto found = storage.find(poolName);
    Pool* pool = found == storage.end() ? nullptr : &found->second;
    if (pool) DropDestroyed(pool->VacantObjects);  // a copy destroyed while vacant must not make the pool refuse
    if (!pool || (pool->VacantObjects.empty() && !CompleteRequest(*pool)))
        throw std::runtime_error("No such pool named " + poolName);

    const Ref<SceneObject> copy = pool->VacantObjects.back();
    pool->VacantObjects.pop_back();
    // A new pool of 2 gets here on the second take, so that later takes need not wait for a copy
    // to be built.
    if (pool->VacantObjects.empty()) fillRequests.push_back({pool, RefillCount});
    Reparent(*copy, nullptr);
    copy->SetPose(position, rotation);
    // Registered before SetOn and Init, because code they run may call AddBeforeReturnEvent or
    // ReturnToPool, and both look the copy up here.
    itemsInUse[copy] = {pool, ++lastTicket, Time::SinceSceneLoad()};
    activeItems.push_back(copy);
    ++pool->Config.ItemsInUse;
    copy->SetOn(true);
    ForEachInitable(*copy, &IInitable::Init);
    ++ItemInUseCount;
    return copy;
}

bool PoolManager::ReturnToPool(Item item) {
    const Ref<SceneObject> copy = item.Object;
    if (!copy) return false;
    const auto use = itemsInUse.find(copy);
    // Vacant copies hang below this object in their pool's wrapper, which is how one that is back
    // already is told from a stranger.
    if (use == itemsInUse.end()) return copy->IsUnder(Object());
    if (std::exchange(use->second.IsReturning, true)) return true;  // asked again by one of its own callbacks
    Pool& pool = *use->second.From;

    eventProcessor.InvokeBeforeReturnToPoolEvents(*copy);
    copy->SetOn(false);
    try {
        ForEachInitable(*copy, &IInitable::DeInit);
    } catch (...) {
        // The copy stays in use, though switched off, so its return can be tried again. Its
        // callbacks have been used up by then.
        itemsInUse.at(copy).IsReturning = false;
        throw;
    }
    EndUse(copy);
    pool.VacantObjects.push_back(copy);
    Reparent(*copy, pool.Config.Wrapper);
    copy->SetPosition({});
    return true;
}

// The copy must be in itemsInUse, as the extracted node is read without a check. Making it vacant
// again is left to the caller, since a destroyed copy must not be.
void PoolManager::EndUse(Ref<SceneObject> copy) {
    --itemsInUse.extract(copy).mapped().From->Config.ItemsInUse;
    std::erase(activeItems, copy);
    --ItemInUseCount;
}

bool PoolManager::ReturnToPoolWithDelay(Item item, float timeDelay) {
    const auto use = itemsInUse.find(item.Object);
    if (use == itemsInUse.end()) return false;
    StartRoutine(ReturnToPoolEnumerator(item.Object, use->second.Ticket, timeDelay));
    return true;
}

Routine PoolManager::ReturnToPoolEnumerator(Ref<SceneObject> copy, int ticket, float delay) {
    co_await Seconds(delay);
    // Only the use that asked: a copy given back early and handed out again must not vanish under its new user.
    const auto use = itemsInUse.find(copy);
    if (use != itemsInUse.end() && use->second.Ticket == ticket) ReturnToPool(copy);
}

bool PoolManager::AddBeforeReturnEvent(Item item, PoolEvent callback) {
    // Without this check a callback for a vacant copy would linger and run at the end of its next
    // use.
    if (!itemsInUse.contains(item.Object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*item.Object, std::move(callback));
    return true;
}

Template PoolManager::PrefabOf(Item item) const {
    const auto use = itemsInUse.find(item.Object);
    return use == itemsInUse.end() ? Template() : use->second.From->Config.Prefab;
}

// Points at the live settings: a changed MaximumCount applies from the next request.
PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& poolName) {
    const auto pool = storage.find(poolName);
    return pool == storage.end() ? nullptr : &pool->second.Config;
}

void PoolManager::LogItemsInUse() const {
    if (!IsDebug || !GameManager::ShowDebugs) return;
    std::string text;
    for (const auto& [copy, use] : itemsInUse) {
        if (copy) text += fmt::format("{} {}\n", use.TakenAt, copy->Name);
    }
    Log::Info("{}", text);
}

}  // namespace game
