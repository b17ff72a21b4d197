#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// A handle to a named builder function, from which copies are made. Making a handle builds nothing, so templates may
/// name each other. Handles of one name are one template. Using an empty handle throws.
///
///     Template Crate() { return {"Crate", [](SceneObject& crate) { crate.Add<Body>().SetMass(20); }}; }
///
/// A builder draws no random numbers and captures no scene object.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::nullptr_t) {}
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template& other) const;
    const std::string& Name() const;

    /// The original, whose components can be read: built on first use, kept for the run, in no scene and never on.
    /// Changing it does not reach the copies.
    SceneObject& Object() const;

    /// Builds a copy named "<name>(Clone)", whole, and then switches it on unless the builder switched it off. Under a
    /// parent it keeps the builder's local pose.
    SceneObject& Copy(Ref<SceneObject> parent = {}) const;
    SceneObject& Copy(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;

private:
    struct Recipe {
        std::string Name;
        Builder Build;
    };
    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace engine
