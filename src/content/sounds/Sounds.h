#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's clips. Asking for one is cheap: nothing is synthesised until it is heard.
// SoundObjects.h has the builders that put them on scene objects.

namespace game::content {

// clang-format off
enum class Sfx {
    // Bodies
    Footstep, HeavyFootstep, Jump, Landing, HardLanding, BodyFall, Swing, Punch, Kick, BluntHit, BladeSwing, BladeHit, MetalHit,
    // Guns and blasts
    PistolShot, RevolverShot, SmgShot, RifleShot, SniperShot, ShotgunShot, MinigunShot, RocketLaunch, GrenadeLaunch, CannonShot,
    EnergyShot, Reload, EmptyClick, WeaponDraw, BulletHit, Ricochet, Explosion, SmallExplosion,
    // Vehicles
    DoorOpen, DoorClose, EngineStart, GearShift, Brake, Horn, BicycleBell, CarBump, CarCrash, HeavyCrash, GlassBreak, MechStep,
    Transform, MetroRide,
    // Water and powers
    Splash, SwimStroke, RopeShot, SuperKick, TakeOff, LaserShot, NetThrow, BalloonThrow, BubbleThrow, Pop, Teleport,
    // Pick-ups and progress
    Money, Gem, Health, Ammo, Energy, Item, Collectible, Checkpoint, QuestStart, QuestComplete, QuestFailed, LevelUp, Achievement,
    Wanted,
    // Interface
    Click, Back, Toggle, Purchase, Denied, Typing, Tick,
    // Loops. An engine is at middle revs at pitch 1, and sounds well from 0.5 to 2.
    CarEngine, SportsEngine, TruckEngine, MotorbikeEngine, TankEngine, BicycleChain, HelicopterRotor, MechHum, Skid, Siren,
    Wind, Flight, LaserBeam, FlameJet, Fire, Underwater,
    CityAmbience, ParkAmbience, SeaAmbience, DocksAmbience, CrowdAmbience, NightAmbience,
};
// clang-format on

const engine::AudioClip* Clip(Sfx sound);
/// A few slightly different takes, for what is heard over and over.
engine::AudioClips Takes(Sfx sound);

enum class Speaker { Man, Woman, Brute, Robot };
enum class Utterance { Greeting, Alarm, RunOut, Attack, Effort, Pain, Death };

/// A few takes of wordless babble or grunts.
engine::AudioClips VoiceClips(Speaker speaker, Utterance utterance);

/// All tunes loop without a seam.
enum class Tune { Menu, Gameplay, TimedQuest };
const engine::AudioClip* Clip(Tune tune);

struct Station {
    std::string Name;
    engine::AudioClips Tunes;
};
const std::vector<Station>& RadioStations();

}  // namespace game::content
