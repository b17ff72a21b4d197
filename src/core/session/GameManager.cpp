/*
 * Registers the first instance created and turns vertical sync off at the start.
 */
#include "core/session/GameManager.h"

#include "engine/render/Graphics.h"

namespace game {

void GameManager::OnCreate() {
    if (!instance) instance = this;
}

void GameManager::OnStart() {
    Graphics::SetVerticalSync(false);
}

}  // namespace game
