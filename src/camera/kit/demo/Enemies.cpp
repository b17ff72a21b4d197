/*
 * Runs the enemies from their spawning to the removal of their bodies. In each frame the shared
 * base picks a state from the enemy's life and the player's distance, then `Animate` of the
 * particular kind shows it and returns a speed. That speed moves the body in the next frame's
 * chase, so animation and movement stay in step. The dead share one counter, which decides when
 * old bodies may go.
 */
#include "camera/kit/demo/Enemies.h"

#include "camera/kit/demo/DemoOverlays.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "npc/EntityManager.h"

namespace game::kit {

void EnemyAI::OnStart() {
    agent = Object().Find<NavAgent>();
    Initialization();
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                    float defenceReduction) {
    Aggresive = true;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void EnemyAI::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    animState = AnimationState::Dead;
    // The body no longer blocks or gets steered; from here on `OnFrame` only lets it decay.
    Object().Find<Collider>()->SetEnabled(false);
    agent->SetEnabled(false);
    ++*corpseCounter;
    isCounted = true;
}

void EnemyAI::Uncount() {
    // The flag lets this be called twice: `Decay` calls it, and `OnDestroy` calls it again for the
    // same body. An enemy destroyed alive was not counted and takes nothing off.
    if (std::exchange(isCounted, false)) --*corpseCounter;
}

void EnemyAI::OnFrame() {
    player = EntityManager::Instance().Player();
    // Death is tested first, so that no later branch can replace the `Dead` state.
    if (Dead) {
        Decay();
    } else if (!player || player->IsDead()) {
        animState = AnimationState::Idle;
    } else if (Distance(Object().Position(), player->Object().Position()) <= AttackDistance) {
        Bite();
    } else {
        Chase();
    }
    agentSpeed = Animate();
}

void EnemyAI::OnPhysicsStep() {
    constexpr float TurnRate = 10;  // per second
    if (animState != AnimationState::Attack || !player) return;
    const Quat facing = LookRotation(Flat(player->Object().Position() - Object().Position()));
    // `Chase` sets its own facing, so this turn serves the attack alone. Each step covers a share
    // of the angle left: a fifth of it at 0.02 s.
    Object().SetRotation(Slerp(Object().Rotation(), facing, TurnRate * Time::Delta()));
}

void EnemyAI::Bite() {
    constexpr float Damage = 10;
    constexpr Vec3 Jaws{0, 0.5f, 0.5f};
    animState = AnimationState::Attack;
    // Time counts only within reach and is kept when the player steps away. The first bite thus
    // comes after `AttackTimeout` seconds of contact, not at once.
    attackTimer += Time::Delta();
    if (attackTimer < AttackTimeout) return;
    attackTimer = 0;
    player->OnHit(DamageType::Bullet, this, Damage, Object().TransformPoint(Jaws), Object().Forward());
}

void EnemyAI::Chase() {
    constexpr float ReplanDistance = 1;  // metres
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vec3 prey = player->Object().Position();
    // A new path is planned only once the player is over a metre from the old destination: a step
    // of 0.6 m keeps the path, one of 1.2 m replaces it.
    if (Distance(agent->Destination(), prey) > ReplanDistance) agent->SetDestination(prey);

    const Vec3 way = Normalized(agent->DesiredVelocity());
    // The agent gives only the direction; the move itself is made below. The filter holds two
    // axes, so its `y` carries the world's z.
    velocityFilter.AddSample({way.x, way.z});
    const Vec3 direction(velocityFilter.GetValue().x, 0, velocityFilter.GetValue().y);
    Object().Translate(direction * agentSpeed * Time::Delta());
    // A zero direction has no heading, so the enemy keeps the one it had.
    if (!IsZero(direction)) Object().SetForward(direction);
}

void EnemyAI::Decay() {
    constexpr float ShortestStay = 5;  // seconds
    constexpr int MostCorpses = 10;
    deadTimeout += Time::Delta();
    // Both limits must be passed. With 12 bodies older than 5 s, the first leaves 11 and the
    // second 10, and the rest stay.
    if (deadTimeout <= ShortestStay || corpseCounter <= MostCorpses) return;
    Uncount();  // at once, or all the others would go in this frame too
    Object().Destroy();
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    Object().Find<Animator>()->SetBool("Injured", Random().Chance(0.5f));
}

void Zombie::OnDie(DamageType damageType) {
    EnemyAI::OnDie(damageType);
    Object().Find<Animator>()->SetBool("Die", true);
    ++ZombieHUD::Instance->zombies;
}

float Zombie::Animate() {
    constexpr float Walking = 0.5f, Running = 1, BlendRate = 5;
    constexpr float RunningGain = 3.5f;  // m/s
    const bool walks = animState == AnimationState::Walk || animState == AnimationState::Attack;
    // Attacking uses the walking blend, while idle and dead sink towards 0. At 0.02 s a frame
    // closes a tenth of the gap.
    speed = Lerp(speed, animState == AnimationState::Run ? Running : walks ? Walking : 0, BlendRate * Time::Delta());
    Object().Find<Animator>()->SetFloat("Speed", speed);
    return speed <= Walking ? 2 * speed : Walking + InverseLerp(Walking, Running, speed) * RunningGain;
}

void CaveWorm::OnDie(DamageType damageType) {
    EnemyAI::OnDie(damageType);
    ++ZombieHUD::Instance->worms;
}

float CaveWorm::Animate() {
    constexpr float FadeSeconds = 0.2f;
    /// A clip and a speed for each `AnimationState`.
    constexpr std::pair<std::string_view, float> Moves[] = {
        {"Idle", 0}, {"Move", 2}, {"Move", 2}, {"Attack", 0.5f}, {"Dead", 0.5f}};
    // The state is the index, so the rows must keep the order of the enum. Walking and running
    // share a row's values, so a worm that turns aggressive gets no faster.
    const auto& [wanted, speed] = Moves[static_cast<int>(animState)];
    // Plays only when the clip changes; starting it in each frame would hold it at its beginning.
    if (std::exchange(clip, wanted) != wanted) Object().Find<Animator>()->Play(wanted, FadeSeconds);
    return speed;
}

void ZombieSpawner::Spawn(const Template& prefab, Vec3 position) {
    prefab.Copy(position, {});
    WaterSpraySFX::Instance->Emit(position);
}

void ZombieSpawner::SpawnHell() {
    constexpr int OfEach = 10;
    constexpr float Radius = 5;  // metres
    for (int i = 0; i < 2 * OfEach; ++i) {
        // The places are 180 / 10 = 18 degrees apart, which closes the circle with 20. Even ones
        // get zombies and odd ones worms, so the kinds alternate.
        const Vec3 place = Object().Position() + DirectionOfHeading(180.f * i / OfEach) * Radius;
        i % 2 == 0 ? SpawnZombieAt(place) : SpawnWormAt(place);
    }
}

void ZombieSpawner::SpawnHellOnce() {
    // The flag is set by this method alone, so a direct `SpawnHell` does not use up the one time.
    if (!std::exchange(spawnHell, true)) SpawnHell();
}

}  // namespace game::kit
