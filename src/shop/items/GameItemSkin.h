#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "player/stats/StatView.h"
#include "shop/equipment/SkinSlot.h"
#include "shop/items/GameItem.h"

namespace game {

class GameItemAbility;

/// Something that the hero wears.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;                ///< it is drawn in the first
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;  ///< taken off with it
    std::vector<StatAttribute> StatAttributes;
};

class GameItemAccessory : public GameItemSkin {
public:
    Template ModelPrefab;

    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas(key, 0, ModelPrefab); }
};

class GameItemClothes : public GameItemSkin {
public:
    std::vector<MaterialPtr> SkinMaterials;
    MeshPtr SkinMesh;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories;  ///< worn with it
    bool HideByDefault = false;                             ///< as a default piece, it leaves its slots bare
};

}  // namespace game
