#pragma once

#include <array>

#include "core/Game.h"
#include "shop/equipment/SkinSlot.h"

namespace engine {
class SkinnedRenderer;
}

namespace game {

class GameItemClothes;

struct SlotRenderer {
    /// By `SkinSlot`, from `Head` to `ExternalFoots`.
    std::vector<Ref<SkinnedRenderer>> Renderers;
    Ref<SceneObject> cape;  ///< optional

    /// Empty for a slot that has none.
    Ref<SkinnedRenderer> GetRenderer(SkinSlot slot) const {
        const auto index = static_cast<size_t>(slot);
        return index < Renderers.size() ? Renderers[index] : nullptr;
    }
};

/// The dressing points of a character: the hero, his ragdoll, the shop's dummy.
class StuffHelper : public Component {
public:
    /// By `SkinSlot`, from `Hat` to `RightToe`.
    std::vector<Ref<SceneObject>> Placeholders;
    SlotRenderer SlotRenderers;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;  ///< worn where the loadout has nothing

    /// Empty for a body slot.
    Ref<SceneObject> GetPlaceholder(SkinSlot slot) const {
        const int index = static_cast<int>(slot) - static_cast<int>(SkinSlot::Hat);
        return index >= 0 && index < std::ssize(Placeholders) ? Placeholders[index] : nullptr;
    }
};

class PreviewStuffHelper : public StuffHelper {
public:
    Ref<SceneObject> PreviewWeaponPlaceholder;
};

}  // namespace game
