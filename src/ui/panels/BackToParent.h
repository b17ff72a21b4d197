#pragma once

#include "core/Game.h"

namespace game {

/// Remembers where an object that is lent out belongs.
class BackToParent : public Component {
public:
    Ref<SceneObject> parentTran;

    void SetParent() {
        Object().SetParent(parentTran);
        Object().SetLocalPosition({});
    }
};

}  // namespace game
