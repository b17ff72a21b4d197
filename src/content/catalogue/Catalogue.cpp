/*
 * Turns listings into shop items and prepares how they are shown. Categories are items too: they
 * go through the same AddItem as their contents and are then marked as divisions. Describe
 * replaces ShopVariables as a whole, so limits, stack sizes and flags must be set after it.
 */
#include "content/catalogue/Catalogue.h"

#include "content/screens/ModelIcon.h"
#include "engine/render/Renderer.h"

namespace game::content {

void Describe(GameItem& item, ItemsTypes kind, const Listing& listing, TexturePtr icon) {
    item.ID = listing.Id;
    item.Type = kind;
    item.ShopVariables = {.price = listing.Cost.Amount,
                          .gemPrice = listing.Cost.InGems,
                          .Name = listing.Name,
                          .ItemIcon = std::move(icon),
                          .Description = listing.Description,
                          .playerLvl = listing.Cost.Level,
                          .VipLvl = listing.Cost.Vip};
}

SceneObject& AddCategory(SceneObject& catalogue, int id, ItemsTypes kind, std::string name, std::string_view icon) {
    GameItem& category = AddItem<GameItem>(catalogue, kind, {id, std::move(name), {}, {}}, Icon(icon));
    category.ShopVariables.isDivision = true;
    return category.Object();
}

Ref<GameItem> FindItem(const SceneObject& catalogue, int id) {
    // The search covers categories as well as goods, so ids must be unique across both.
    for (const Ref<GameItem>& item : catalogue.FindAllBelow<GameItem>()) {
        if (item->ID == id) return item;
    }
    throw std::invalid_argument(fmt::format("The catalogue has no item {}", id));
}

PreviewVariables OnCounter(const std::string& name, MeshPtr mesh, float yaw) {
    constexpr float Fit = 0.8f;  // metres along its longest side
    const auto build = [mesh, yaw](SceneObject& model) {
        const Bounds bounds = mesh->LocalBounds();
        // A mesh 2 long at its longest is scaled by 0.4. One without extent would divide by zero.
        const float scale = Fit / std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        const Vec3 foot(bounds.Center().x, bounds.Min.y, bounds.Center().z);
        const Quat turn = Euler(0, yaw, 0);
        // The foot is turned and scaled like the mesh itself, so the middle of its underside lands
        // on the origin.
        AddMesh(model.AddChild("Model", turn * -foot * scale, turn), mesh).Object().SetLocalScale(Vec3(scale));
    };
    return {.PreviewModel = Template("Preview" + name, build),
            .CameraPosition = PreviewCameraPositions::Counter,
            .DummyPosition = PreviewDummyPositions::None,
            .ItemPosition = PreviewItemPositions::Counter};
}

TexturePtr PaintFrontView(const Mesh& mesh, float yaw) {
    return PaintSideView(mesh, Euler(0, 0, -14) * Euler(0, 90 - yaw, 0), 168, 126);
}

}  // namespace game::content
