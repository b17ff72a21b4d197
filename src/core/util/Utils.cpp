/*
 * Empties an object of its children, matches transforms between two trees by name, and gives the
 * screen's scale.
 */
#include "core/util/Utils.h"

#include "engine/Engine.h"

namespace game {

void ExtensionMethods::DestroyChildrens(SceneObject& parent) {
    // Walks a copy, since detaching a child changes the parent's own list.
    for (SceneObject* child : std::vector(parent.Children())) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void Utils::CopyTransforms(const SceneObject& ethalon, SceneObject& subject) {
    subject.SetLocalPose(ethalon.LocalPosition(), ethalon.LocalRotation());
    subject.SetLocalScale(ethalon.LocalScale());
    for (int i = 0; i < ethalon.ChildCount(); ++i) {
        const SceneObject& child = ethalon.Child(i);
        // The child at the same index is tried first, so siblings that share a name still pair up
        // in order.
        const bool isInPlace = i < subject.ChildCount() && subject.Child(i).Name == child.Name;
        if (const Ref<SceneObject> match =
                isInPlace ? Ref<SceneObject>(subject.Child(i)) : subject.FindChild(child.Name))
            CopyTransforms(child, *match);
    }
}

// A screen of 1280 by 720 gives 2000 / 3000, about 0.67.
float ScreenUtils::ScaleRatio() {
    return (App::ScreenSize().x + App::ScreenSize().y) / (EthalonWidth + EthalonHeight);
}

}  // namespace game
