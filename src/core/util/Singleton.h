#pragma once

#include "core/Game.h"

namespace game {

/// The base of a component that exists once, makes itself when first asked for, and outlives scene loads.
/// `T` gives its name as `static constexpr const char* Name`, and may have a `static Template Prefab()`.
template <class T>
class Singleton : public Component {
public:
    /// Empty once the one instance has been destroyed.
    static Ref<T> Instance() {
        if (applicationIsQuitting) return {};
        if (!FindInstance(instance)) Create().Name = std::string("(singleton) ") + T::Name;
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(Instance()); }

protected:
    void OnCreate() override {
        if (instance && instance.Get() != this) return Object().Destroy();
        instance = static_cast<T*>(this);
        Object().KeepAcrossLoads();
    }

    void OnDestroy() override {
        if (instance.Get() == this) applicationIsQuitting = true;  // a surplus copy that removes itself ends nothing
    }

private:
    static SceneObject& Create() {
        if constexpr (requires { T::Prefab(); }) {
            instance = T::Prefab().Copy().template Find<T>();
        } else {
            instance = SceneObject::Create(T::Name).template Add<T>();
        }
        return instance->Object();
    }

    static inline Ref<T> instance;
    static inline PerRun<bool> applicationIsQuitting;
};

}  // namespace game
