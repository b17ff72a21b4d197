#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A strip that faces the camera. A texture's u runs along it, from 0 at the start to 1 at the end.
class RibbonRenderer : public Renderer {
public:
    float StartWidth = 0.1f;  ///< metres, whatever the object's scale
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

    RibbonRenderer();
    Bounds WorldBounds() const override;

protected:
    /// Draws as much of the path as the material's `Progress` says.
    void Draw(DrawList& list) const override;

private:
    virtual std::vector<Vec3> WorldPath() const = 0;
};

/// Ropes, beams and routes.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> Points;
    bool UseWorldSpace = true;  ///< otherwise the points are in the object's own space

private:
    bool HasAnythingToDraw() const override { return Points.size() > 1; }
    std::vector<Vec3> WorldPath() const override;
};

/// The way its object has come; it starts at the object. Switching it off wipes it.
class TrailRenderer : public RibbonRenderer {
public:
    float Lifetime = 0.4f;  ///< seconds
    float Spacing = 0.15f;  ///< metres between the points it keeps
    bool Emitting = true;

    void Clear() { marks.clear(); }

private:
    struct Mark {
        Vec3 Position;
        float Time;
    };

    void OnLateFrame() override;
    void OnSwitchedOff() override;
    bool HasAnythingToDraw() const override { return marks.size() > 1; }
    std::vector<Vec3> WorldPath() const override;

    std::deque<Mark> marks;  ///< newest first
};

}  // namespace engine
