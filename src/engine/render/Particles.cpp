/*
 * Simulates and draws short-lived particles. Play, Stop and Advance pass the call on to the
 * Particles found below the object, while each one keeps its own list of live particles. A frame's
 * step ages and moves these, drops the expired ones and then emits new ones by time and by
 * distance travelled. `emitting` says that new particles may still come, `playing` lasts until the
 * last one has died. Attached particles are stored in the object's space, others in the world's,
 * and gravity, bounds and drawing convert accordingly.
 */
#include "engine/render/Particles.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float FullTurn = 2 * Pi;
constexpr float TeleportDistance = 10;  ///< metres in one frame; such a jump leaves no trail

PerRun<RandomSource> dice;

float Pick(Between range) {
    return dice->Range(range.Least, range.Most);
}

/// A direction within `degrees` of +z.
Vec3 PickInCone(float degrees) {
    // Picking z rather than the angle spreads directions evenly over the cap of the sphere instead
    // of crowding them round +z. 90 degrees gives z from 0 to 1, half a sphere.
    const float z = Pick({std::cos(glm::radians(degrees)), 1});
    const float round = Pick({0, FullTurn});
    return {std::sqrt(std::max(1 - z * z, 0.0f)) * Vec2(std::cos(round), std::sin(round)), z};
}

Color ColorAt(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return {1, 1, 1, 1};
    const float at = share * (colors.size() - 1);
    // With three colours a share of 0.75 gives 1.5, halfway between the second and third. The
    // limits let a share of 1 blend the last colour with itself.
    const size_t before = std::min(static_cast<size_t>(at), colors.size() - 1);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], at - before);
}

}  // namespace

Particles::Particles() {
    static const MaterialPtr shared = engine::Materials::Overlay();
    SetMaterial(shared);
    CastsShadows = false;
}

void Particles::ForFamily(void (Particles::*action)()) {
    for (const Ref<Particles>& member : Object().FindAllBelow<Particles>()) ((*member).*action)();
}

void Particles::Play() {
    ForFamily(&Particles::PlayAlone);
}
void Particles::Stop() {
    ForFamily(&Particles::StopAlone);
}

void Particles::Advance(float seconds) {
    for (const Ref<Particles>& member : Object().FindAllBelow<Particles>()) member->AdvanceAlone(seconds);
}

void Particles::PlayAlone() {
    // A second call in the same frame and place is ignored while emitting, but one from a new
    // place starts again and bursts there. Particles already in the air stay.
    const bool isRepeat = playedFrame == Time::FrameCount() && playedPlace == Object().Position();
    if (emitting && (Style.Loops || isRepeat)) return;
    playedFrame = Time::FrameCount();
    playedPlace = Object().Position();
    Start();
    // Shared effects are moved and played several times in one frame, so the burst cannot wait.
    Emit(Style.Burst);
}

void Particles::Start() {
    playing = emitting = true;
    playedFor = 0;
    // Forgetting the last position keeps a moved effect from trailing particles from its old
    // place. A waiting burst is cancelled because PlayAlone emits its own.
    hasLastPosition = burstDue = false;
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Object().Position(), 0);
}

void Particles::OnSwitchedOn() {
    Renderer::OnSwitchedOn();
    if (!PlaysWhenSwitchedOn) return;
    // A pooled effect is switched on first and put in its place afterwards.
    Start();
    // Must follow Start, which clears the flag; the burst then comes with the next step.
    burstDue = true;
}

void Particles::OnSwitchedOff() {
    Renderer::OnSwitchedOff();
    StopAlone();
    alive.clear();
}

void Particles::OnLateFrame() {
    if (playing || !alive.empty()) AdvanceAlone(Time::Delta());
}

void Particles::AdvanceAlone(float seconds) {
    Vec3 fall(0, -Style.Gravity * seconds, 0);
    // Attached particles move in the object's space, so the world's downward pull is turned into
    // it.
    if (Style.Attached) fall = Inverse(Object().Rotation()) * fall;
    // Without the limit a long frame would reverse the motion: a drag of 4 over 0.5 seconds gives
    // -1.
    const float kept = std::max(1 - Style.Drag * seconds, 0.0f);
    for (Particle& particle : alive) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept + fall;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (emitting) EmitAlongTheWay(seconds);
    if (!emitting && alive.empty()) playing = false;
}

void Particles::EmitAlongTheWay(float seconds) {
    if (std::exchange(burstDue, false)) Emit(Style.Burst);

    const Vec3 position = Object().Position();
    if (!std::exchange(hasLastPosition, true) || Distance(lastPosition, position) > TeleportDistance)
        lastPosition = position;
    const float emittingFor = Style.Loops ? seconds : std::min(seconds, Style.Duration - playedFor);
    // Fractions are carried over: 30 per second at 60 frames a second owes 0.5 a frame, so one
    // particle appears every second frame. An effect that does not loop counts just the time left
    // of its duration.
    owed += Style.PerSecond * emittingFor + Style.PerMetre * Distance(lastPosition, position);
    const int count = static_cast<int>(owed);
    for (int i = 0; i < count; ++i) {
        // Spreads the new particles back along the frame's path, each as old as its place on it,
        // so fast movement leaves no clumps.
        const float ago = float(i) / count;
        Spawn(Lerp(position, lastPosition, ago), ago * seconds);
    }
    owed -= count;
    lastPosition = position;
    playedFor += seconds;
    emitting = Style.Loops || playedFor < Style.Duration;
}

void Particles::Spawn(Vec3 origin, float age) {
    if (alive.size() >= Style.Limit) return;
    const Vec3 scale = glm::abs(Object().Scale());
    const Quat turn = Style.Attached ? Quat() : Object().Rotation();
    const Vec3 start = dice->InsideUnitSphere() * Style.Volume;
    const Vec3 heading = LookRotation(Style.Direction) * PickInCone(Style.Spread);
    const Vec3 velocity = turn * (heading * Style.Squash * scale * Pick(Style.Speed));
    // A particle born earlier in the frame is moved ahead by its age. Attached ones ignore
    // `origin` and stay unturned, since WorldPosition adds the object's place and rotation.
    alive.push_back({.Position = (Style.Attached ? Vec3(0) : origin) + turn * (start * scale) + velocity * age,
                     .Velocity = velocity,
                     .Size = Pick(Style.Size) * scale.x,
                     .Angle = Pick({0, FullTurn}),
                     .Spin = glm::radians(Pick({-Style.Spin, Style.Spin})),
                     .Age = age,
                     .Lifetime = Pick(Style.Lifetime)});
}

Vec3 Particles::WorldPosition(const Particle& particle) const {
    return Style.Attached ? Object().Position() + Object().Rotation() * particle.Position : particle.Position;
}

float Particles::SizeNow(const Particle& particle) const {
    const float left = 1 - particle.Age / particle.Lifetime;
    // Size goes from full to Growth times full, fastest at first: with a Growth of 3, half the
    // lifetime gives 3 - 2 × 0.25 = 2.5.
    return particle.Size * Lerp(Style.Growth, 1.0f, left * left);
}

Bounds Particles::WorldBounds() const {
    Bounds box;
    for (const Particle& particle : alive) {
        const float reach = SizeNow(particle) + Length(particle.Velocity) * Style.Stretch;
        box.Include(Bounds::Around(WorldPosition(particle), Vec3(2 * reach)));
    }
    return box;
}

void Particles::Draw(DrawList& list) const {
    if (!Style.Attached) list.StayInPlace();
    const Viewpoint& viewer = list.Viewer();
    for (const Particle& particle : alive) {
        const Vec3 position = WorldPosition(particle);
        const float radius = SizeNow(particle) / 2;
        const Color color = ColorAt(Style.Colors, particle.Age / particle.Lifetime);
        if (Style.Shape == ParticleShape::Streak) {
            const Vec3 velocity = Style.Attached ? Object().Rotation() * particle.Velocity : particle.Velocity;
            // A young streak must not reach back past where it started.
            const Vec3 half = velocity * (std::min(Style.Stretch, particle.Age) / 2);
            // Square to both the line of sight and the motion, so the streak turns its width to
            // the viewer.
            const Vec3 across = Normalized(Cross(viewer.Towards(position), velocity));
            list.AddQuad(position - half, half + Normalized(velocity) * radius, across * radius, color);
        } else {
            const bool level = Style.Shape == ParticleShape::Level;
            const Vec3 right = (level ? Vec3(1, 0, 0) : viewer.Right()) * radius;
            const Vec3 up = (level ? Vec3(0, 0, 1) : viewer.Up()) * radius;
            const float cosine = std::cos(particle.Angle), sine = std::sin(particle.Angle);
            list.AddQuad(position, right * cosine + up * sine, up * cosine - right * sine, color);
        }
    }
}

}  // namespace engine
