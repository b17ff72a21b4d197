#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Between {
    float Least = 0;
    float Most = Least;
};

enum class ParticleShape {
    Billboard,  ///< faces the camera, turned by a random angle
    Streak,     ///< trails behind along its motion; the texture's u runs from tail to head
    Level,      ///< lies flat: rings on water and ground
};

/// What a particle system throws out. Lengths and speeds grow with the object's scale.
struct ParticleStyle {
    bool Loops = false;
    float Duration = 0;  ///< seconds for which the rates apply after `Play`, unless it loops
    int Burst = 0;       ///< thrown at once by `Play`
    float PerSecond = 0;
    float PerMetre = 0;  ///< as the object moves

    Between Lifetime{1};      ///< seconds
    Between Speed{0};         ///< m/s
    float Spread = 0;         ///< degrees from `Direction`; 180 is every way
    Vec3 Direction{0, 0, 1};  ///< in the object's space
    Vec3 Squash{1};           ///< multiplies the velocity at birth, along the object's axes
    Vec3 Volume;              ///< radii of the ellipsoid in which they start
    float Gravity = 0;        ///< m/s² downwards; negative rises
    float Drag = 0;           ///< share of the speed lost per second
    bool Attached = false;    ///< they move with the object instead of staying behind

    ParticleShape Shape = ParticleShape::Billboard;
    Between Size{0.2f};     ///< metres across at birth
    float Growth = 1;       ///< size at death over size at birth; most of the change comes early
    float Spin = 0;         ///< degrees per second at most, either way
    float Stretch = 0.04f;  ///< a streak is as long as this many seconds of its motion
    std::vector<Color> Colors{{1, 1, 1, 1}, {1, 1, 1, 0}};  ///< evenly spread over the lifetime
    size_t Limit = 200;                                     ///< alive at once
};

/// A particle system. `Play`, `Stop` and `Advance` also act on the systems below it.
/// Particles are decoration: they never draw from the game's random source.
class Particles : public Renderer {
public:
    ParticleStyle Style;
    bool PlaysWhenSwitchedOn = false;

    Particles();

    /// Starts emitting, with the burst; particles that are alive stay. A loop that is emitting just goes on,
    /// and a second call in one frame and place does nothing.
    void Play();
    /// Stops emitting; those alive live on. Switching off stops and clears.
    void Stop();
    void Emit(int count);
    /// Runs it on, as frames do with game time: for effects that must move while the game is paused.
    void Advance(float seconds);

    bool IsEmitting() const { return emitting; }
    /// From `Play` until it is stopped or has run out.
    bool IsPlaying() const { return playing; }
    int Count() const { return static_cast<int>(alive.size()); }

    Bounds WorldBounds() const override;

private:
    struct Particle {
        Vec3 Position;  ///< in the world, or relative to the object and turned with it if attached
        Vec3 Velocity;
        float Size;
        float Angle;  ///< radians
        float Spin;
        float Age;
        float Lifetime;
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnLateFrame() override;
    bool HasAnythingToDraw() const override { return !alive.empty(); }
    void Draw(DrawList& list) const override;

    void ForFamily(void (Particles::*action)());
    void PlayAlone();
    void Start();
    void StopAlone() { playing = emitting = false; }
    void AdvanceAlone(float seconds);
    void EmitAlongTheWay(float seconds);
    void Spawn(Vec3 origin, float age);
    Vec3 WorldPosition(const Particle& particle) const;
    float SizeNow(const Particle& particle) const;

    std::vector<Particle> alive;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    int playedFrame = -1;
    Vec3 playedPlace;
    float playedFor = 0;
    float owed = 0;  ///< the fraction of a particle that the rates have earned so far
    Vec3 lastPosition;
    bool hasLastPosition = false;
};

}  // namespace engine
