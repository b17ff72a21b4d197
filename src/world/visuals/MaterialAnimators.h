#pragma once

#include "core/Game.h"
#include "engine/render/Renderer.h"

// Components that animate the material of the renderer beside them. All but the last work on the renderer's own copy.

namespace game {

/// Scrolls the texture by this many repeats a second.
class MainTextureScroller : public Component {
public:
    float speedX = 0;
    float speedY = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    MaterialPtr material;
    Vec2 timeWent;
};

/// Holds the texture at one physics step's worth of scrolling: a fixed shift, whatever the name suggests.
class New_UVScroller : public Component {
public:
    float speedx = 0;
    float speedy = 0.5f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    MaterialPtr material;
};

/// Lets the texture drift along v.
class WaterAnimator : public Component {
public:
    float scrollSpeed = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    MaterialPtr material;
};

/// Moves the ripples and the swell of water.
class WaterUvAnimation : public Component {
public:
    bool IsReverse = false;
    float Speed = 1;
    int MaterialNomber = 0;  ///< which of the renderer's materials

private:
    void OnCreate() override;
    void OnFrame() override;

    MaterialPtr water;
    float offset = 0;
};

/// Drives a `Shading::Pulse` ring in real time, so that it goes on during a pause.
class CircleHighlight : public Component {
public:
    Ref<Renderer> m_Renderer;
    Ref<SpriteRenderer> m_ControlSpriteRender;  ///< optional: lends its colour
    float m_Speed = 1;                          ///< pulses a second

private:
    void OnFrame() override;
};

/// Fades the shared material in whenever it is switched on.
class MaterialAlphaControl : public Component {
private:
    void OnSwitchedOn() override;
    void OnFrame() override;

    MaterialPtr material;
    bool isFade = false;  ///< the fade is over
};

}  // namespace game
