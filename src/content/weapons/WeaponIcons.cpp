// Icons are painted from the models, so the two always agree.

#include "content/screens/Icons.h"
#include "content/screens/ModelIcon.h"
#include "content/weapons/WeaponModels.h"

namespace game::content {

TexturePtr WeaponIcon(WeaponNameList name) {
    if (name == WeaponNameList::Fists) return Icon("fist");
    // The name is the key, so the lambda copies it.
    return MadeOnce(name, [name] {
        const Mesh& mesh = *WeaponMesh(name);
        // A model over one and a half times as tall as it is long, such as a bat along +y, is
        // tipped by 72 degrees to lie across the wide picture.
        const bool standsUpright = mesh.LocalBounds().Size().y > 1.5f * mesh.LocalBounds().Size().z;
        return PaintSideView(mesh, Euler(standsUpright ? 72 : 0, 0, 0), 256, 128);
    });
}

TexturePtr AmmoIcon(AmmoTypes type) {
    return MadeOnce(type,
                    [type] { return PaintSideView(*AmmoMesh(type), Euler(0, 0, -14) * Euler(0, 20, 0), 128, 128); });
}

}  // namespace game::content
