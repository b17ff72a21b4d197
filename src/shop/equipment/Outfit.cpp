// What the hero wears: the outfit's slots, and drawing them on a character.

#include "engine/render/Renderer.h"
#include "player/services/PlayerManager.h"
#include "shop/abilities/GameItemAbility.h"
#include "shop/equipment/StuffHelper.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/items/ItemsManager.h"

namespace game {
namespace {

template <class T>
Ref<T> Item(int id) {
    // Callers test the result for null, since a slot may be empty or hold an item of another
    // class. UpdateClothes relies on this to pick the clothes out of ids that also name
    // accessories.
    return ItemsManager::Instance()->GetItem(id).As<T>();
}

/// One mesh, in the first slot's renderer, covers all of its slots.
void Dress(const SlotRenderer& renderers, const GameItemClothes& clothes, bool visible) {
    for (const SkinSlot slot : clothes.OccupiedSlots) {
        const Ref<SkinnedRenderer> renderer = renderers.GetRenderer(slot);
        if (!renderer) continue;
        // For clothes on Body and Arms, listed in that order, the Body renderer gets the mesh and
        // the Arms renderer is switched off, or its earlier mesh would show as well.
        const bool draws = visible && slot == clothes.OccupiedSlots.front();
        renderer->Object().SetOn(draws);
        if (!draws) continue;
        renderer->Mesh = clothes.SkinMesh;
        renderer->Materials = clothes.SkinMaterials;
        if (renderers.cape) renderers.cape->SetOn(StuffManager::isActiveCap);
    }
}

}  // namespace

void StuffManager::EquipSkin(const GameItemSkin& skin, bool withoutUpdate) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        const Ref<GameItemSkin> worn = Item<GameItemSkin>(IDInSkinSlot(slot));
        // The worn item comes off as a whole, even from slots the new one doesn't need, since its
        // single mesh can't be worn in part. An item that is already on is left alone, or
        // equipping it again, as EquipAll does, would strip its abilities.
        if (worn && worn != &skin) UnequipSkin(*worn, true, true);
    }
    PlayerStoreProfile::CurrentLoadout->PutSkin(skin.OccupiedSlots, skin.ID);
    if (const auto* clothes = dynamic_cast<const GameItemClothes*>(&skin)) {
        // Accessories go through the same steps and push out what is in their slots, but leave the
        // redraw to the outer call.
        for (const auto& accessory : clothes->RelatedAccesories) EquipSkin(*accessory, true);
    }
    if (!withoutUpdate) RedrawOutfit();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(const GameItemSkin& skin, bool withAbility, bool withoutUpdate) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        // A piece that came with another item may have been replaced since.
        if (IDInSkinSlot(slot) == skin.ID) PlayerStoreProfile::CurrentLoadout->PutSkin({slot}, 0);
    }
    if (const auto* clothes = dynamic_cast<const GameItemClothes*>(&skin)) {
        for (const auto& accessory : clothes->RelatedAccesories) UnequipSkin(*accessory, true, true);
    }
    if (!withoutUpdate) RedrawOutfit();
    if (withAbility) {
        // Passing false keeps UnequipAbility from taking its related skins off in turn, which
        // would lead back here.
        for (const auto& ability : skin.RelatedAbilitys) UnequipAbility(*ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) {
    return Item<GameItem>(IDInSkinSlot(slot));
}

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(const GameItem& item) {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<Ref<GameItem>> conflicts;
    for (const SkinSlot slot : skin->OccupiedSlots) {
        const Ref<GameItemSkin> worn = Item<GameItemSkin>(IDInSkinSlot(slot));
        // An item with the same first slot is a plain replacement and no conflict, such as one hat
        // for another. With {Arms, Hands} worn, a new {Body, Arms} does conflict. An item in the
        // way in two slots is listed twice.
        if (worn && worn->OccupiedSlots.front() != skin->OccupiedSlots.front()) conflicts.push_back(worn);
    }
    return conflicts;
}

void StuffManager::RedrawOutfit() {
    const PlayerManager& heroes = *PlayerManager::Instance();
    // The ragdoll is dressed along with the hero, so both wear the same outfit.
    for (const Ref<StuffHelper>& helper : {heroes.DefaultStuffHelper, heroes.DefaultRagdollStuffHelper}) {
        UpdateAllAccesories(*helper, PlayerStoreProfile::CurrentLoadout);
        UpdateClothes(*helper, PlayerStoreProfile::CurrentLoadout);
    }
}

void StuffManager::UpdateAllAccesories(const StuffHelper& helper, const Loadout& loadout) {
    for (int index = 0; index < std::ssize(helper.Placeholders); ++index) {
        // Placeholders start at Hat, which is 100, so index 3 is slot 103, LeftBracelet. The order
        // of that list must follow the enum.
        const auto slot = static_cast<SkinSlot>(static_cast<int>(SkinSlot::Hat) + index);
        SceneObject& placeholder = *helper.GetPlaceholder(slot);
        for (SceneObject* old : placeholder.Children()) {
            old->SetOn(false);  // or it would be drawn once more
            old->Destroy();
        }
        const Ref<GameItemAccessory> accessory = Item<GameItemAccessory>(loadout.SkinIn(slot));
        // An accessory over two slots has its id in both, but its model is placed once, in the
        // first.
        if (!accessory || accessory->OccupiedSlots.front() != slot) continue;
        if (accessory->ModelPrefab) {
            accessory->ModelPrefab.Copy(placeholder).SetLayerBelow(placeholder.Layer());
        } else {
            Log::Error("Accesorry model doesn't exist.");
        }
    }
}

void StuffManager::UpdateClothes(const StuffHelper& helper, const Loadout& loadout) {
    for (const int id : loadout.GetEquipedSkinIDs()) {
        // Accessories give null here, as UpdateAllAccesories draws them.
        if (const auto clothes = Item<GameItemClothes>(id)) Dress(helper.SlotRenderers, *clothes, true);
    }
    for (const Ref<GameItemClothes>& piece : helper.DefaultClotheses) {
        // A default piece needs all of its slots free. If it covers Body and Arms and something is
        // worn on Arms alone, drawing it would cover that item too.
        const bool isFree =
            std::ranges::all_of(piece->OccupiedSlots, [&](SkinSlot slot) { return loadout.SkinIn(slot) == 0; });
        // A piece hidden by default is still passed on, so that its renderers are switched off and
        // don't keep the mesh of clothes taken off before.
        if (isFree) Dress(helper.SlotRenderers, *piece, !piece->HideByDefault);
    }
}

void StuffManager::CalculateBonusStats(UpgradeList& upgradeValues) {
    // The bonuses below are added to what is there, so without the reset a bonus of 5 would be 10
    // after the second call.
    upgradeValues.ResetBonusValues();
    // The list names an item once however many slots it fills: a bonus of 5 on clothes over three
    // slots adds 5, not 15.
    for (const int id : PlayerStoreProfile::CurrentLoadout->GetEquipedSkinIDs()) {
        const Ref<GameItemSkin> skin = Item<GameItemSkin>(id);
        if (!skin) continue;
        for (const StatAttribute& bonus : skin->StatAttributes) {
            if (StatsMas* row = upgradeValues.GetStatMas(bonus.StatType)) row->bonusvalue += bonus.value;
        }
    }
}

}  // namespace game
