/*
 * Turns a named builder into scene objects: one original per name, kept in `World::Originals`, or
 * a new copy at each call. Both run the same shared recipe inside a `BuildScope`.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

bool Template::operator==(const Template& other) const {
    // Two empty handles are equal; the null tests keep `Name` from throwing when just one is
    // empty.
    return recipe == other.recipe || (recipe && other.recipe && Name() == other.Name());
}

const Template::Recipe& Template::GetRecipe() const {
    if (!recipe) throw EmptyRefError("The template is not set");
    return *recipe;
}

const std::string& Template::Name() const {
    return GetRecipe().Name;
}

SceneObject& Template::Object() const {
    Ref<SceneObject>& original = World::Get().Originals[Name()];
    if (!original) {
        const BuildScope building;
        SceneObject& object = SceneObject::Create(Name());
        object.BecomeOriginal();
        object.source = *this;
        // Stored before the builder runs, so a builder that asks for its own template's original
        // gets this object instead of building without end.
        original = object;
        GetRecipe().Build(object);
    }
    return *original;
}

SceneObject& Template::Copy(Ref<SceneObject> parent) const {
    const BuildScope building;
    SceneObject& copy = parent ? parent->AddChild(Name()) : SceneObject::Create(Name());
    copy.source = *this;
    GetRecipe().Build(copy);
    copy.Name += "(Clone)";
    return copy;
}

SceneObject& Template::Copy(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    // This outer scope stays open until the pose is set.
    const BuildScope building;
    SceneObject& copy = Copy(parent);
    copy.SetPose(position, rotation);
    return copy;
}

}  // namespace engine
