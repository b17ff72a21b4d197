#pragma once

#include <deque>
#include <map>
#include <span>

#include "core/Game.h"
#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"

namespace game {

/// The callbacks to make just before a copy goes back to its pool.
class PoolEventProcessor {
public:
    /// `{this, &Owner::Method}` or `{this, [this] { ... }}`; it may take the copy as its argument.
    using PoolEvent = Listener<SceneObject&>;

    void AddBeforeReturnToPoolEvent(SceneObject& object, PoolEvent callback);
    /// From the last added to the first, once.
    void InvokeBeforeReturnToPoolEvents(SceneObject& object);

private:
    std::map<Ref<SceneObject>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

/// Hands out copies of templates and takes them back, so that short-lived things are not built again and again.
class PoolManager : public Component {
public:
    using PoolEvent = PoolEventProcessor::PoolEvent;

    struct PoolConfig {
        Template Prefab;
        int InitialCount = 2;
        int MaximumCount = 100;    ///< in use at once
        Ref<SceneObject> Wrapper;  ///< holds the vacant copies
        int ItemsInUse = 0;
    };

    /// An object, given as itself or as one of its components, by reference, pointer or `Ref`.
    struct Item {
        Item(std::nullptr_t) {}
        Item(SceneObject& object) : Object(object) {}
        Item(const Component& component) : Object(component.Object()) {}
        template <class T>
        Item(T* target) : Item(target ? Item(*target) : nullptr) {}
        template <class T>
        Item(const Ref<T>& target) : Item(target.Get()) {}

        Ref<SceneObject> Object;
    };

    bool IsDebug = false;  ///< lists the copies in use every ten seconds
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    /// Throws when the scene has none.
    static PoolManager& Instance();

    /// Makes the template's pool, unless there is one.
    void InitPoolingPrefab(const Template& prefab, int initialCount);

    /// The most recently returned copy, switched on and initialised. Throws when the pool is exhausted.
    Ref<SceneObject> GetFromPool(const Template& prefab, Vec3 position = {}, Quat rotation = {});
    template <class T>
    Ref<T> GetFromPool(const TemplateOf<T>& prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool<T>(static_cast<const Template&>(prefab), position, rotation);
    }
    template <class T>
    Ref<T> GetFromPool(const Template& prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool(prefab, position, rotation)->template Find<T>();
    }

    /// From a pool that must exist already.
    Ref<SceneObject> GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation);
    template <class T>
    Ref<T> GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
        return GetFromPoolNotInitable(poolName, position, rotation)->template Find<T>();
    }

    /// Whether so many copies are in use that taking one more would throw.
    bool IsExhausted(const Template& prefab);

    /// False for what did not come from a pool; true, and nothing more, for what is back already.
    bool ReturnToPool(Item item);
    /// After so much game time, unless this use has ended by then. False for anything but a copy in use.
    bool ReturnToPoolWithDelay(Item item, float timeDelay);
    /// For this use only. False for anything but a copy in use.
    bool AddBeforeReturnEvent(Item item, PoolEvent callback);

    /// Empty for anything but a copy in use.
    Template PrefabOf(Item item) const;
    /// Null when there is no such pool.
    PoolConfig* GetConfig(const Template& prefab) { return GetConfig(prefab.Name()); }
    PoolConfig* GetConfig(const std::string& poolName);

    /// Fills `items` with the `T`s of the copies in use, in the order they were taken, and tells how many there are.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> items) const {
        size_t count = 0;
        for (const Ref<SceneObject>& copy : activeItems) {
            if (count == items.size()) break;
            if (const Ref<T> item = copy ? copy->template Find<T>() : Ref<T>()) items[count++] = item;
        }
        return static_cast<int>(count);
    }

private:
    struct Pool {
        PoolConfig Config;
        std::vector<Ref<SceneObject>> VacantObjects;
    };
    struct PoolFillRequest {
        Pool* Filled;
        int ToFillCount;
    };
    struct Use {
        Pool* From;
        int Ticket;  ///< tells this use of the copy from its others
        float TakenAt;
        bool IsReturning = false;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    void AddCopy(Pool& pool);
    /// Adds one copy, if the pool has room for it.
    bool CompleteRequest(Pool& pool);
    bool IsAtMaximum(Pool& pool);
    void EndUse(Ref<SceneObject> copy);
    Routine ReturnToPoolEnumerator(Ref<SceneObject> copy, int ticket, float delay);
    void AutoFill();
    void LogItemsInUse() const;

    static inline Ref<PoolManager> instance;

    std::map<std::string, Pool> storage;
    std::map<Ref<SceneObject>, Use> itemsInUse;
    std::vector<Ref<SceneObject>> activeItems;  ///< in the order taken
    std::deque<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    int lastTicket = 0;
    SlowUpdateProc slowUpdateProc{[this] { LogItemsInUse(); }, 10};
    SlowUpdateProc autoFillUpdateProc{[this] { AutoFill(); }, 0.6f};
};

}  // namespace game
