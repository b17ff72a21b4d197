#pragma once

#include "core/Game.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

namespace game::kit {

/// The tally of the slain. Places and sizes are shares of the screen, from the top left.
class ZombieHUD : public Component {
public:
    static inline Ref<ZombieHUD> Instance;

    TexturePtr HUD;
    Vec2 Position, Size;
    Vec2 Pos2;        ///< of the figures
    float Size2 = 0;  ///< of their font
    int zombies = 0;
    int worms = 0;

private:
    void OnCreate() override { Instance = this; }
    void OnDeveloperPanel() override;
};

class HealthBar : public Component {
public:
    static inline Ref<HealthBar> Instance;

    Vec2 Position, Size;  ///< shares of the screen, from the top left
    TexturePtr HealthBarFull, HealthBarEmpty;

    /// 0 to 1.
    void SetHealth(float share) { health = share; }

private:
    void OnCreate() override { Instance = this; }
    void OnDeveloperPanel() override;

    float health = 1;
};

/// Reddens the screen at a hit.
class BloodScreenSplash : public Component {
public:
    static inline Ref<BloodScreenSplash> Instance;

    Ref<Image> bloodTexture;
    float FadeoutTimer = 1;  ///< seconds
    float MaxAlpha = 0.5f;

    void Hit() { timeout = FadeoutTimer; }

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    float timeout = 0;
};

/// Lists the controls of the current camera mode, and opens its configuration for editing.
class HelpScreen : public Component {
    void OnDeveloperPanel() override;
    void DrawHelp();

    bool show = true;
    bool showLiveGUI = false;
};

}  // namespace game::kit
