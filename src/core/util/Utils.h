#pragma once

#include "core/Game.h"

namespace game {

namespace ExtensionMethods {

/// Empty also when the object itself is.
template <class T>
Ref<T> MyGetComponent(Ref<SceneObject> object) {
    return object ? object->Find<T>() : Ref<T>();
}

/// The children leave at once, and are destroyed at the end of the frame.
void DestroyChildrens(SceneObject& parent);

constexpr bool LayerInMask(LayerMask mask, int layer) {
    return HasLayer(mask, layer & 31);
}

}  // namespace ExtensionMethods

namespace Utils {

/// Gives `subject`, and every object below it that has a namesake below `ethalon`, that one's local transform.
void CopyTransforms(const SceneObject& ethalon, SceneObject& subject);

}  // namespace Utils

namespace ScreenUtils {

constexpr float EthalonWidth = 1920;
constexpr float EthalonHeight = 1080;

/// 1 on a screen of the size that the layouts are made for.
float ScaleRatio();

/// 0 stands for an unknown density.
constexpr float DpxRatio(float dpi) {
    return dpi == 0 ? 1 : dpi / 160;
}

}  // namespace ScreenUtils
}  // namespace game
