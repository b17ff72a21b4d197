/*
 * Synthesises the game's sounds from recipes instead of loading recordings. Small helpers each
 * describe one Layer, larger ones combine layers into a Sound, and Recipe maps an Sfx value to its
 * finished description. Take turns a recipe into a clip on first request, at one of four pitches,
 * and keeps it in a map for the rest of the run. Clip and Takes are the ways in, and both share
 * that map, so a sound is synthesised once per take.
 */
#include <array>
#include <map>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "core/util/EnumNames.h"

namespace game::content {

namespace {

using enum Wave;

/// The weight of an impact: a low tone that drops. Kept modest, or small speakers would play nothing else.
Layer Thump(float hertz, float length, float gain = 1, float start = 0) {
    // The pitch falls to 35% and the gain is halved: Thump(130, 0.08f, 0.6f) slides from 130 to
    // 45.5 Hz at a gain of 0.3. Designated fields must follow the order in which Layer declares
    // them, here and in the helpers below.
    return {.Pitch = {hertz, hertz * 0.35f}, .Start = start, .Length = length, .Gain = gain / 2};
}

/// Noise that dulls as it dies.
Layer Burst(Glide cutoff, float length, float gain = 1, float start = 0) {
    // The cutoff glides from its first value to its second, so {1900, 500} starts bright and ends
    // dull. Gain is passed on unscaled, unlike in Thump or Whoosh.
    return {.Shape = Noise, .Start = start, .Length = length, .Gain = gain, .LowPass = cutoff};
}

/// A small mechanical click.
Layer Clack(float hertz, float start = 0, float gain = 1) {
    // Start comes before gain here, while Thump, Burst, Clang, Whoosh and Debris take gain first.
    // Clack(750, 0, 2.5f) therefore starts at once with a gain of 5, after the doubling. The
    // length is fixed at 0.045 seconds.
    return {.Shape = Noise, .Start = start, .Length = 0.045f, .Gain = 2 * gain, .BandPass = {hertz}, .Resonance = 4};
}

// A struck piece of metal at a single pitch, with the fastest decay of these helpers.
Layer Clang(float hertz, float length, float gain = 1, float start = 0) {
    return {.Shape = Metal, .Pitch = {hertz}, .Start = start, .Length = length, .Gain = gain, .Decay = 6};
}

/// Air that swells and passes.
Layer Whoosh(Glide band, float length, float gain = 1, float start = 0) {
    // The attack takes half the length, so the sound peaks in the middle: a 0.22 second swing
    // rises for 0.11 seconds. The band moves from the first to the second frequency, which makes a
    // falling pair sound like something passing and a rising one like something taking off.
    return {.Shape = Noise,
            .Start = start,
            .Length = length,
            .Gain = 3 * gain,
            .Attack = length / 2,
            .Decay = 2,
            .BandPass = band,
            .Resonance = 1.6f};
}

// The frequency given sets the band the crackle is heard in, not its pitch, which runs from 260
// down to 20 whatever the caller asks for.
Layer Debris(float hertz, float length, float gain = 1, float start = 0) {
    return {.Shape = Crackle,
            .Pitch = {260, 20},
            .Start = start,
            .Length = length,
            .Gain = 2 * gain,
            .Decay = 3,
            .BandPass = {hertz},
            .Resonance = 3};
}

// Gain has no default, so each use has to say how loud the motor is beside the other layers; the
// recipes use 0.05 to 0.3.
Layer Servo(Glide pitch, float length, float gain, float start = 0) {
    return {.Shape = Saw,
            .Pitch = pitch,
            .Start = start,
            .Length = length,
            .Gain = gain,
            .Attack = 0.04f,
            .Decay = 0.5f,
            .LowPass = {1600},
            .Resonance = 2};
}

/// A drop, a bubble or a bird: a pure tone that slides.
Layer Blip(Glide pitch, float length, float gain = 1, float start = 0, int repeats = 1, float every = 0) {
    // Repeats counts the first sounding too. Four repeats every 0.13 seconds from 0.8 start at
    // 0.8, 0.93, 1.06 and 1.19.
    return {.Pitch = pitch,
            .Start = start,
            .Length = length,
            .Gain = gain,
            .Attack = 0.008f,
            .Decay = 2.5f,
            .Repeats = repeats,
            .Every = every};
}

/// Steady noise for a loop.
Layer Rumble(float cutoff, float gain = 1, Wobble swell = {}) {
    // Neither start nor length is given, here or in Hiss and Drone, so the layer keeps the
    // defaults of Layer.
    return {.Shape = Noise, .Gain = gain, .LowPass = {cutoff}, .Tremolo = swell};
}

// Passes a band around the frequency where Rumble passes all below it. A higher resonance narrows
// that band, which turns plain noise into something closer to a whistle.
Layer Hiss(float hertz, float gain = 1, Wobble swell = {}, float resonance = 1) {
    return {.Shape = Noise, .Gain = gain, .BandPass = {hertz}, .Resonance = resonance, .Tremolo = swell};
}

// The trailing wobble bends the pitch here, while in Rumble and Hiss the same kind of argument
// moves the loudness.
Layer Drone(Wave shape, float hertz, float cutoff, float gain = 1, Wobble vibrato = {}) {
    return {.Shape = shape, .Pitch = {hertz}, .Gain = gain, .LowPass = {cutoff}, .Vibrato = vibrato};
}

/// Notes one after another; the last rings for `ring` seconds.
Layers Notes(Wave shape, std::initializer_list<int> notes, float every, float ring, float start = 0) {
    // The number of layers so far is also the index of the current note. It gives the start time
    // and shows which note is last; the others last 60% of the ring. Notes(Keys, {74, 81}, 0.09f,
    // 0.45f) plays 74 from 0 for 0.27 seconds and 81 from 0.09 for 0.45, ending at 0.54. An empty
    // list gives no layers.
    Layers layers;
    for (const int note : notes) {
        const float length = layers.size() + 1 == notes.size() ? ring : ring * 0.6f;
        layers.push_back({.Shape = shape,
                          .Pitch = {NoteFrequency(note)},
                          .Start = start + every * layers.size(),
                          .Length = length,
                          .Decay = 4,
                          .LowPass = {5000}});
    }
    return layers;
}

// Gives tunes a common peak and room, so that they sit at one level whatever the number of notes.
Sound Jingle(Layers notes) {
    return {.Parts = std::move(notes), .Peak = 0.5f, .Room = 0.3f};
}

Sound Gunshot(float body, float crack, float length, float room) {
    return {.Parts = {Thump(body, length * 0.6f, 0.9f), Burst({crack, crack / 12}, length, 1.3f),
                      Clack(crack / 2, 0, 0.6f)},
            .Peak = 0.75f,
            .Drive = 2.5f,
            .Room = room};
}

// Two bursts run for the whole length, one bright and one low, over a thump that lasts half of it.
// Debris follows 0.1 seconds later; for Blast(2) it lasts 1.6 seconds and is over at 1.7.
Sound Blast(float length) {
    return {.Parts = {Thump(85, length / 2), Burst({2600, 70}, length, 2.2f), Burst({260, 60}, length, 3),
                      Debris(1500, length * 0.8f, 0.3f, 0.1f)},
            .Peak = 0.9f,
            .Drive = 3,
            .Room = 0.3f};
}

Sound Crash(float length, float glass) {
    return {.Parts = {Thump(110, length / 2), Burst({3200, 400}, length * 0.7f, 1.2f), Clang(173, length, 0.4f),
                      Clang(311, length * 0.7f, 0.3f, 0.03f), Debris(4800, length, glass, 0.05f)},
            .Peak = 0.8f,
            .Drive = 2};
}

/// Cylinders firing `hertz` times a second, unevenly by `lope`, through an exhaust that passes up to `rasp`.
Sound Motor(float hertz, float rasp, float lope, Layers extra = {}) {
    // At 76 Hz the main saw throbs 19 times a second, with a square wave at 38 Hz below it and a
    // second saw at 114 Hz. An even frequency gives all the tones and throbs a whole number of
    // cycles in the two-second loop, so keep to even values when tuning an engine.
    const Layers motor = {
        {.Shape = Saw, .Pitch = {hertz}, .LowPass = {rasp}, .Resonance = 1.5f, .Tremolo = {hertz / 4, lope}},
        Drone(Square, hertz / 2, rasp / 2, 0.4f),
        Drone(Saw, hertz * 1.5f, rasp, 0.25f),
        Hiss(rasp, 0.9f, {hertz, 0.9f})};
    // The extra layers are mixed under the same peak and drive as the motor, so they add character
    // without making the engine louder overall.
    return {.Parts = motor + extra, .Peak = 0.45f, .Drive = 1.5f, .Loop = 2};
}

// The loop lasts 16 seconds, which leaves room for single events such as a horn or a bird. Start
// times in the ambience rows are seconds into that loop.
Sound Ambience(Layers layers, float peak = 0.35f) {
    return {.Parts = std::move(layers), .Peak = peak, .Room = 0.4f, .Loop = 16};
}

// Decay is 0, unlike in the other helpers that set it, and the attack is brief, so the note is
// held like a pressed horn. The low-pass follows the pitch at 4.5 times its frequency, about 1570
// Hz for 349, which keeps the tone alike for a car and for the deep 87 Hz horn of the docks.
Layer CarHorn(float hertz, float length, float gain = 1, float start = 0) {
    return {.Shape = Saw,
            .Pitch = {hertz},
            .Start = start,
            .Length = length,
            .Gain = gain,
            .Attack = 0.015f,
            .Decay = 0,
            .LowPass = {hertz * 4.5f},
            .Resonance = 1.5f};
}

// A crowd without words: a low rumble and seven pairs of one voiced and one breathy layer, 15
// layers in all.
Layers Murmur() {
    Layers voices = {Rumble(300, 0.6f)};
    for (int i = 0; i < 7; ++i) {
        // Pitch rises evenly with i, but i * 3 % 7 runs through 0, 3, 6, 2, 5, 1, 4, so each voice
        // gets a band of its own in shuffled order. Voice 1 has a pitch of 124 Hz and a band at
        // 705. The wobble rates differ as well, so the voices do not swell together.
        voices.push_back({.Shape = Saw,
                          .Pitch = {105.f + 19 * i},
                          .Start = 2.3f * i,
                          .Gain = 0.12f,
                          .BandPass = {420.f + 95 * (i * 3 % 7)},
                          .Resonance = 3,
                          .Vibrato = {0.7f + 0.23f * i, 0.12f},
                          .Tremolo = {2.3f + 0.37f * i, 1}});
        // The breath has its own rate, apart from that of the voice beside it, so the two drift
        // against each other.
        voices.push_back(Hiss(450.f + 140 * i, 0.35f, {1.7f + 0.53f * i, 0.9f}, 4));
    }
    return voices;
}

// One row for each sound.
// clang-format off
Sound Recipe(Sfx sound) {
    // Rows without field names give parts, peak, drive and room in that order, and a 0 for drive
    // is there only to reach the room. With no default label, a compiler that warns about
    // unhandled enumerators can point out a sound that has no row.
    switch (sound) {
    // The quieter second burst, 0.035 seconds after the first, makes one step out of two contacts
    // with the ground.
    case Sfx::Footstep:      return {{Thump(130, 0.08f, 0.6f), Burst({1900, 500}, 0.07f), Burst({2800, 900}, 0.05f, 0.3f, 0.035f)}, 0.3f};
    case Sfx::HeavyFootstep: return {{Thump(85, 0.2f), Burst({900, 200}, 0.16f), Clang(210, 0.15f, 0.15f)}, 0.5f};
    case Sfx::Jump:          return {{Burst({1400, 500}, 0.06f, 0.6f), Whoosh({400, 1300}, 0.22f)}, 0.3f};
    case Sfx::Landing:       return {{Thump(115, 0.16f), Burst({1500, 250}, 0.15f), Burst({2000, 500}, 0.08f, 0.5f, 0.05f)}, 0.5f};
    case Sfx::HardLanding:   return {{Thump(90, 0.55f), Burst({1800, 90}, 0.6f, 1.6f), Debris(1700, 0.7f, 0.4f, 0.04f)}, 0.85f, 2.5f, 0.15f};
    // The thump and burst come twice, the second time weaker and 0.13 seconds later, so the body
    // lands in two parts.
    case Sfx::BodyFall:      return {{Thump(100, 0.2f), Burst({800, 150}, 0.22f, 1.5f), Thump(120, 0.14f, 0.5f, 0.13f), Burst({900, 200}, 0.14f, 0.8f, 0.13f)}, 0.55f};
    case Sfx::Swing:         return {{Whoosh({1300, 350}, 0.22f)}, 0.35f};
    case Sfx::Punch:         return {{Thump(170, 0.14f), Burst({3200, 350}, 0.1f, 1.3f)}, 0.7f, 2.5f};
    case Sfx::Kick:          return {{Thump(125, 0.22f), Burst({2300, 200}, 0.17f, 1.4f)}, 0.75f, 3};
    case Sfx::BluntHit:      return {{Thump(150, 0.16f), Clack(750, 0, 2.5f), Burst({2000, 300}, 0.1f)}, 0.7f, 2};
    case Sfx::BladeSwing:    return {{Whoosh({4200, 1100}, 0.2f), Clang(2900, 0.3f, 0.03f, 0.06f)}, 0.35f};
    case Sfx::BladeHit:      return {{Thump(180, 0.1f, 0.7f), Burst({7000, 1200}, 0.14f), Clang(1900, 0.3f, 0.25f)}, 0.6f, 1.5f};
    case Sfx::MetalHit:      return {{Thump(140, 0.14f), Clang(290, 0.45f, 0.7f), Clang(617, 0.3f, 0.4f), Burst({4000, 700}, 0.08f)}, 0.65f, 1.5f};

    case Sfx::PistolShot:    return Gunshot(210, 6500, 0.2f, 0.2f);
    case Sfx::RevolverShot:  return Gunshot(150, 5200, 0.36f, 0.3f);
    case Sfx::SmgShot:       return Gunshot(260, 7200, 0.11f, 0.1f);
    case Sfx::RifleShot:     return Gunshot(165, 6000, 0.19f, 0.18f);
    case Sfx::SniperShot:    return Gunshot(120, 9000, 0.6f, 0.45f);
    case Sfx::MinigunShot:   return Gunshot(140, 4600, 0.09f, 0.08f);
    case Sfx::CannonShot:    return Gunshot(75, 2400, 1.1f, 0.4f);
    // Only the layers of the Gunshot are used; its own peak, drive and room are dropped, which is
    // why the room passed to it is 0. The two clacks at 0.42 and 0.55 seconds work the action
    // after the shot.
    case Sfx::ShotgunShot:   return {Gunshot(105, 4200, 0.45f, 0).Parts + Layers{Clack(1300, 0.42f, 0.5f), Clack(1900, 0.55f, 0.5f)}, 0.85f, 3, 0.25f};
    case Sfx::RocketLaunch:  return {{Thump(120, 0.25f), Burst({3500, 600}, 0.25f), Whoosh({2200, 450}, 0.95f, 0.7f)}, 0.75f, 2, 0.2f};
    case Sfx::GrenadeLaunch: return {{Thump(260, 0.18f), Clack(420, 0, 3), Burst({1500, 250}, 0.2f, 0.7f)}, 0.7f, 1.5f, 0.15f};
    case Sfx::EnergyShot:    return {{{.Shape = Saw, .Pitch = {1700, 160}, .Length = 0.26f, .Decay = 3, .LowPass = {5000, 600}, .Resonance = 3}, Thump(220, 0.15f)}, 0.55f, 0, 0.2f};
    // A sequence in time: a click, a slide from 0.08, a seating knock at 0.38 and two clicks at
    // 0.6 and 0.7. The knock is a clack and a thump that must start together, with the start in a
    // different place in each call.
    case Sfx::Reload:        return {{Clack(1700), Whoosh({900, 1800}, 0.14f, 0.1f, 0.08f), Clack(1050, 0.38f, 1.4f), Thump(240, 0.05f, 0.3f, 0.38f), Clack(2500, 0.6f), Clack(1500, 0.7f, 1.3f)}, 0.45f};
    case Sfx::EmptyClick:    return {{Clack(2600), Clack(1700, 0.04f, 0.5f)}, 0.35f};
    case Sfx::WeaponDraw:    return {{Whoosh({700, 2000}, 0.14f, 0.2f), Clack(2100, 0.12f), Clack(1400, 0.19f)}, 0.35f};
    case Sfx::BulletHit:     return {{Thump(260, 0.05f, 0.6f), Burst({4500, 700}, 0.07f), Debris(2800, 0.15f, 0.3f)}, 0.4f};
    case Sfx::Ricochet:      return {{Clack(3200), {.Pitch = {3100, 1100}, .Length = 0.3f, .Gain = 0.4f, .Decay = 3, .Vibrato = {70, 0.03f}}}, 0.3f};
    case Sfx::Explosion:     return Blast(2);
    // Reuses the blast with a shorter length and a higher pitch, so a change to Blast is heard in
    // both explosions.
    case Sfx::SmallExplosion: return Transposed(Blast(0.9f), 1.4f);

    case Sfx::DoorOpen:      return {{Clack(1500), Clack(800, 0.07f, 1.5f), Thump(150, 0.08f, 0.3f, 0.07f), Whoosh({500, 900}, 0.25f, 0.1f, 0.08f)}, 0.45f};
    case Sfx::DoorClose:     return {{Thump(125, 0.18f), Burst({1200, 200}, 0.14f, 1.4f), Clack(1400, 0.025f, 0.6f)}, 0.6f, 1.5f};
    // The starter motor churns for 0.5 seconds and the engine catches at 0.4, so they overlap for
    // 0.1 seconds and leave no gap. The whole sound ends at 1.3.
    case Sfx::EngineStart:   return {{{.Shape = Saw, .Pitch = {95, 120}, .Length = 0.5f, .Gain = 0.6f, .Decay = 0, .LowPass = {900}, .Tremolo = {11, 0.9f}}, {.Shape = Saw, .Pitch = {125, 48}, .Start = 0.4f, .Length = 0.9f, .Attack = 0.1f, .Decay = 1.5f, .LowPass = {900, 300}}}, 0.45f, 1.5f};
    case Sfx::GearShift:     return {{Clack(650), Thump(110, 0.1f, 0.4f, 0.03f), Whoosh({2600, 1500}, 0.18f, 0.06f)}, 0.25f};
    case Sfx::Brake:         return {{{.Shape = Triangle, .Pitch = {1150, 880}, .Length = 0.7f, .Gain = 0.3f, .Attack = 0.06f, .Decay = 1, .Vibrato = {37, 0.025f}}, Whoosh({1700, 1000}, 0.7f, 0.6f)}, 0.35f};
    // Two notes sounded together, first for 0.14 seconds and again from 0.19 to 0.61, with a gap
    // of 0.05 between the toots.
    case Sfx::Horn:          return {{CarHorn(349, 0.14f), CarHorn(440, 0.14f), CarHorn(349, 0.42f, 1, 0.19f), CarHorn(440, 0.42f, 1, 0.19f)}, 0.5f};
    case Sfx::BicycleBell:   return {{Clang(2093, 0.5f), Clang(2093, 0.9f, 1, 0.13f)}, 0.35f};
    case Sfx::CarBump:       return {{Thump(105, 0.2f), Burst({1500, 250}, 0.2f), Clang(190, 0.25f, 0.25f)}, 0.6f, 1.5f};
    case Sfx::CarCrash:      return Crash(0.6f, 0.25f);
    case Sfx::HeavyCrash:    return Transposed(Crash(1.2f, 0.7f), 0.8f);
    case Sfx::GlassBreak:    return {{Burst({9000, 3000}, 0.12f), Debris(5200, 0.7f), Clang(3100, 0.25f, 0.25f, 0.03f), Clang(4300, 0.2f, 0.2f, 0.14f), Clang(3700, 0.2f, 0.12f, 0.3f)}, 0.5f};
    case Sfx::MechStep:      return {{Thump(72, 0.45f), Burst({900, 100}, 0.35f, 1.3f), Clang(140, 0.4f, 0.35f), Servo({210, 330}, 0.3f, 0.07f, 0.2f)}, 0.75f, 2};
    // One servo rises and another falls from 0.45, just before the first ends. The ratchet strikes
    // six times from 0.1 to 0.8 and is quiet by 0.92, which clears the way for the closing thump
    // and clang at 0.98. Move those two together if the timing changes.
    case Sfx::Transform:     return {{Servo({120, 420}, 0.5f, 0.3f), Servo({520, 190}, 0.45f, 0.25f, 0.45f), {.Shape = Metal, .Pitch = {330}, .Start = 0.1f, .Length = 0.12f, .Gain = 0.5f, .Repeats = 6, .Every = 0.14f}, Clack(1800, 0.3f), Clack(1200, 0.66f), Thump(95, 0.4f, 1.2f, 0.98f), Clang(165, 0.5f, 0.6f, 0.98f)}, 0.7f, 1.5f, 0.2f};
    // The two noise layers are pairs of wheels over rail joints, 0.12 seconds apart and repeated
    // seven times. The last pair starts at 3.12 and 3.24, so the clatter is over before the servo
    // stops at 3.6.
    case Sfx::MetroRide:     return {{Whoosh({120, 320}, 4, 3), Servo({70, 260}, 3.6f, 0.05f), {.Shape = Noise, .Start = 0.6f, .Length = 0.09f, .LowPass = {600}, .Repeats = 7, .Every = 0.42f}, {.Shape = Noise, .Start = 0.72f, .Length = 0.09f, .LowPass = {500}, .Repeats = 7, .Every = 0.42f}}, 0.55f, 0, 0.4f};

    // The two runs of drops have different spacing, 0.17 and 0.13 seconds, so they fall
    // irregularly: at 0.2, 0.37 and 0.54 against 0.3, 0.43 and 0.56.
    case Sfx::Splash:        return {{Thump(140, 0.2f, 0.5f), Burst({5500, 700}, 0.8f, 1.2f), Whoosh({2600, 1100}, 0.6f, 0.3f, 0.1f), Blip({380, 900}, 0.06f, 0.15f, 0.2f, 3, 0.17f), Blip({620, 1300}, 0.05f, 0.1f, 0.3f, 3, 0.13f)}, 0.6f};
    case Sfx::SwimStroke:    return {{Whoosh({700, 1900}, 0.45f), Blip({420, 850}, 0.06f, 0.12f, 0.22f, 2, 0.11f)}, 0.3f};
    case Sfx::RopeShot:      return {{Clack(1500), Whoosh({900, 4200}, 0.24f), {.Shape = Triangle, .Pitch = {260, 980}, .Length = 0.22f, .Gain = 0.3f, .Decay = 2, .Tremolo = {55, 0.8f}}}, 0.45f};
    case Sfx::SuperKick:     return {{Thump(140, 0.5f, 1.2f), Burst({4200, 120}, 0.45f, 1.3f), Whoosh({1800, 250}, 0.5f, 0.4f)}, 0.85f, 3, 0.25f};
    case Sfx::TakeOff:       return {{Thump(95, 0.35f, 0.7f), Whoosh({250, 2400}, 0.8f)}, 0.6f, 1.5f, 0.15f};
    case Sfx::LaserShot:     return {{{.Shape = Keys, .Pitch = {2300, 420}, .Length = 0.3f, .Decay = 2.5f, .Vibrato = {45, 0.05f}}}, 0.4f, 0, 0.2f};
    case Sfx::NetThrow:      return {{Thump(300, 0.08f, 0.5f), Whoosh({3400, 900}, 0.32f), Debris(2400, 0.3f, 0.3f)}, 0.45f};
    case Sfx::BalloonThrow:  return {{{.Shape = Triangle, .Pitch = {240, 720}, .Length = 0.42f, .Attack = 0.03f, .Decay = 1.5f, .Vibrato = {17, 0.06f}}, Whoosh({1200, 2600}, 0.4f, 0.25f)}, 0.4f};
    case Sfx::BubbleThrow:   return {{Blip({280, 720}, 0.11f), Blip({390, 980}, 0.09f, 0.8f, 0.09f), Blip({520, 1350}, 0.08f, 0.6f, 0.17f)}, 0.45f, 0, 0.2f};
    case Sfx::Pop:           return {{Thump(750, 0.05f), Burst({6000, 1500}, 0.035f)}, 0.5f};
    case Sfx::Teleport:      return Jingle(Notes(Sine, {67, 72, 74, 79, 84, 86, 91}, 0.045f, 0.4f) + Layers{Whoosh({600, 5000}, 0.5f, 0.5f)});

    case Sfx::Money:         return Jingle(Notes(Metal, {86, 91, 95}, 0.045f, 0.35f));
    case Sfx::Gem:           return Jingle(Notes(Sine, {88, 92, 95, 100}, 0.05f, 0.5f));
    case Sfx::Health:        return Jingle(Notes(Triangle, {67, 71, 74, 79}, 0.07f, 0.5f));
    case Sfx::Ammo:          return {{Clack(1300), Clack(2100, 0.08f), Clang(1250, 0.18f, 0.15f, 0.08f)}, 0.45f};
    case Sfx::Energy:        return Jingle({{.Shape = Keys, .Pitch = {330, 1320}, .Length = 0.35f, .Attack = 0.03f, .Decay = 1.5f, .Tremolo = {28, 0.5f}}});
    case Sfx::Item:          return Jingle(Notes(Keys, {74, 81}, 0.09f, 0.45f));
    case Sfx::Collectible:   return Jingle(Notes(Keys, {76, 83, 81, 88, 93}, 0.075f, 0.8f));
    case Sfx::Checkpoint:    return Jingle(Notes(Keys, {79, 86}, 0.1f, 0.6f));
    // A single note counts as the last one, so the low 50 gets its full ring of 1 second under the
    // tune.
    case Sfx::QuestStart:    return Jingle(Notes(Keys, {62, 69, 74}, 0.12f, 0.9f) + Notes(Triangle, {50}, 0, 1));
    // The second run is spread by only 0.015 seconds a note and is heard as a strummed chord. It
    // enters at 0.52, while the last note of the tune, begun at 0.36, is still ringing.
    // QuestFailed and LevelUp are built the same way.
    case Sfx::QuestComplete: return Jingle(Notes(Keys, {69, 74, 76, 78}, 0.12f, 0.5f) + Notes(Keys, {50, 66, 74, 81}, 0.015f, 1.8f, 0.52f));
    case Sfx::QuestFailed:   return Jingle(Notes(Keys, {69, 65, 64}, 0.2f, 0.6f) + Notes(Keys, {46, 53, 62}, 0.02f, 1.6f, 0.62f));
    case Sfx::LevelUp:       return Jingle(Notes(Triangle, {62, 66, 69, 74, 78, 81}, 0.065f, 0.4f) + Notes(Keys, {62, 78, 81, 86}, 0.01f, 1.4f, 0.42f));
    case Sfx::Achievement:   return Jingle(Notes(Keys, {79, 74, 79, 83}, 0.1f, 0.5f) + Notes(Sine, {67, 86, 91, 95}, 0.05f, 1.3f, 0.42f));
    case Sfx::Wanted:        return Jingle(Notes(Square, {70, 64, 70, 64}, 0.13f, 0.3f) + Layers{Thump(110, 0.4f, 2)});

    case Sfx::Click:         return {{Blip({820, 1040}, 0.05f), Clack(2800, 0, 0.15f)}, 0.3f};
    case Sfx::Back:          return {{Blip({700, 470}, 0.08f), Clack(2000, 0, 0.15f)}, 0.3f};
    // Passes the notes on directly instead of through Jingle, so this interface sound gets a lower
    // peak and no room of its own.
    case Sfx::Toggle:        return {Notes(Sine, {79, 84}, 0.04f, 0.08f), 0.3f};
    case Sfx::Purchase:      return Jingle(Layers{Clack(1900)} + Notes(Metal, {84, 88, 91, 96}, 0.04f, 0.7f, 0.07f));
    case Sfx::Denied:        return {Notes(Triangle, {55, 51}, 0.12f, 0.25f), 0.4f};
    case Sfx::Typing:        return {{Blip({520, 480}, 0.035f), Clack(2200, 0, 0.2f)}, 0.15f};
    case Sfx::Tick:          return {{Clack(1900), Blip({1250}, 0.03f, 0.4f)}, 0.3f};

    case Sfx::CarEngine:       return Motor(76, 480, 0.3f);
    case Sfx::SportsEngine:    return Motor(108, 1000, 0.25f);
    // The added hiss pulses 24 times a second, half the engine's 48 Hz, so it stays in step with
    // the square wave in Motor.
    case Sfx::TruckEngine:     return Motor(48, 380, 0.5f, {Hiss(1500, 0.3f, {24, 1}, 3)});
    case Sfx::MotorbikeEngine: return Motor(64, 1300, 0.65f);
    // The track clanks 18 times at intervals of 2/18 seconds, which fills the two-second loop
    // exactly. That is 9 a second, the same rate as the throb of a 36 Hz motor, so the two must be
    // changed together.
    case Sfx::TankEngine:      return Motor(36, 300, 0.4f, {{.Shape = Metal, .Pitch = {410}, .Length = 0.07f, .Gain = 0.25f, .Repeats = 18, .Every = 2.f / 18}});
    // The spacing is the loop length divided by the repeats, 1/22 of a second, so the links keep
    // an even pace across the seam.
    case Sfx::BicycleChain:    return {.Parts = {{.Shape = Noise, .Length = 0.015f, .BandPass = {3600}, .Resonance = 4, .Repeats = 22, .Every = 1.f / 22}, Rumble(350, 0.25f)}, .Peak = 0.18f, .Loop = 1};
    // The blades beat 13 times a second, and 26 beats fill the two-second loop. The low drone at
    // 52 Hz is four times that rate.
    case Sfx::HelicopterRotor: return {.Parts = {{.Shape = Noise, .Length = 0.08f, .Gain = 3, .Attack = 0.006f, .Decay = 4, .LowPass = {800, 150}, .Repeats = 26, .Every = 1.f / 13}, Drone(Saw, 52, 180, 0.2f), Drone(Sine, 1850, 4000, 0.008f), Hiss(1200, 0.12f)}, .Peak = 0.55f, .Drive = 1.5f, .Loop = 2};
    // The saws at 55 and 56 Hz beat against each other once a second, which gives the hum its slow
    // pulse and fits the loop twice.
    case Sfx::MechHum:         return {.Parts = {Drone(Saw, 55, 260), Drone(Saw, 56, 260), Drone(Triangle, 330, 900, 0.08f, {3, 0.01f})}, .Peak = 0.3f, .Loop = 2};
    case Sfx::Skid:            return {.Parts = {Drone(Triangle, 940, 3000, 0.2f, {31, 0.03f}), Drone(Triangle, 1210, 3000, 0.1f, {23, 0.04f}), Hiss(1300, 1.4f, {9, 0.3f}, 4), Rumble(400, 0.8f)}, .Peak = 0.35f, .Loop = 2};
    case Sfx::Siren:           return {.Parts = {Drone(Triangle, 900, 3000, 1, {0.5f, 0.3f}), Drone(Square, 900, 1700, 0.15f, {0.5f, 0.3f})}, .Peak = 0.35f, .Room = 0.15f, .Loop = 2};
    // The swell rates of 0.5, 0.25 and 0.75 make 2, 1 and 3 whole cycles in the four-second loop,
    // so the gusts do not jump at the seam.
    case Sfx::Wind:            return {.Parts = {Rumble(280, 1.5f, {0.5f, 0.3f}), Hiss(620, 1, {0.25f, 0.7f}, 3), Hiss(1100, 0.4f, {0.75f, 0.8f}, 4)}, .Peak = 0.4f, .Loop = 4};
    case Sfx::Flight:          return {.Parts = {Rumble(220, 3, {7, 0.3f}), Hiss(900, 0.8f, {0.5f, 0.4f}, 2), Hiss(2400, 0.15f, {0.75f, 0.5f}, 2)}, .Peak = 0.45f, .Loop = 4};
    // The saws are 3 Hz apart and beat three times in the one-second loop.
    case Sfx::LaserBeam:       return {.Parts = {Drone(Saw, 110, 1400), Drone(Saw, 113, 1400), Drone(Sine, 880, 4000, 0.4f, {22, 0.04f}), Hiss(4000, 0.25f)}, .Peak = 0.35f, .Loop = 1};
    case Sfx::FlameJet:        return {.Parts = {Rumble(380, 3, {13, 0.35f}), Hiss(1700, 0.5f, {5, 0.3f}), {.Shape = Crackle, .Pitch = {40}, .Gain = 0.5f, .BandPass = {2200}}}, .Peak = 0.5f, .Drive = 1.5f, .Loop = 2};
    case Sfx::Fire:            return {.Parts = {Rumble(240, 2, {3, 0.4f}), {.Shape = Crackle, .Pitch = {22}, .BandPass = {2000}, .Resonance = 1.5f}}, .Peak = 0.4f, .Loop = 4};
    // The two strings of bubbles use unrelated intervals so that they never start together, and
    // the last one ends at about 3.24, inside the four-second loop.
    case Sfx::Underwater:      return {.Parts = {Rumble(170, 4, {0.5f, 0.5f}), Blip({210, 480}, 0.09f, 0.12f, 0.4f, 3, 1.13f), Blip({300, 640}, 0.07f, 0.08f, 0.55f, 4, 0.87f)}, .Peak = 0.35f, .Room = 0.4f, .Loop = 4};

    // The horns have gains of only 0.012 and 0.009, so they seem streets away, and they come 7.4
    // seconds apart.
    case Sfx::CityAmbience:  return Ambience({Rumble(150, 3, {0.125f, 0.3f}), Hiss(600, 0.2f, {0.19f, 0.6f}), Whoosh({420, 230}, 4, 0.4f, 1), Whoosh({300, 560}, 5, 0.3f, 8), CarHorn(392, 0.3f, 0.012f, 5.2f), CarHorn(311, 0.5f, 0.009f, 12.6f)});
    case Sfx::ParkAmbience:  return Ambience({Rumble(300, 0.6f, {0.125f, 0.5f}), Hiss(3000, 0.05f, {0.19f, 0.8f}), Blip({2700, 3600}, 0.08f, 0.12f, 0.8f, 4, 0.13f), Blip({3900, 2600}, 0.2f, 0.08f, 4.1f, 2, 0.33f), Blip({3200, 4100}, 0.04f, 0.07f, 7.3f, 9, 0.07f), Blip({2300, 2900}, 0.16f, 0.1f, 10.9f, 3, 0.27f), Blip({3500, 3000}, 0.1f, 0.06f, 13.7f, 3, 0.17f)}, 0.25f);
    case Sfx::SeaAmbience:   return Ambience({Rumble(260, 1.2f, {0.19f, 0.6f}), Whoosh({450, 1700}, 6.5f, 0.45f), Whoosh({380, 1400}, 7, 0.35f, 5), Whoosh({500, 2000}, 6.5f, 0.4f, 10.5f), Blip({1650, 1150}, 0.3f, 0.025f, 3.5f, 3, 0.4f)});
    case Sfx::DocksAmbience: return Ambience({Rumble(190, 2, {0.25f, 0.5f}), Whoosh({400, 1000}, 5, 0.2f, 9), CarHorn(87, 2.2f, 0.06f, 2), Clang(233, 1.2f, 0.07f, 7), Clang(311, 0.9f, 0.05f, 7.4f), Clang(620, 2, 0.04f, 13), Blip({1750, 1200}, 0.28f, 0.03f, 10, 4, 0.36f)});
    case Sfx::CrowdAmbience: return Ambience(Murmur(), 0.3f);
    // Two insects chirp at different rates, 24 and 13 times in the loop. Each interval is 16
    // divided by the repeats, so both patterns close evenly when the loop starts again.
    case Sfx::NightAmbience: return Ambience({Rumble(140, 2, {0.125f, 0.4f}), {.Pitch = {4200}, .Length = 0.2f, .Gain = 0.03f, .Attack = 0.03f, .Decay = 0, .Tremolo = {30, 1}, .Repeats = 24, .Every = 16.f / 24}, {.Pitch = {3700}, .Start = 0.3f, .Length = 0.3f, .Gain = 0.018f, .Attack = 0.03f, .Decay = 0, .Tremolo = {24, 1}, .Repeats = 13, .Every = 16.f / 13}}, 0.2f);
    }
    // Reached only by a value without a row, which gives a sound with no layers.
    return {};
}
// clang-format on

constexpr std::array TakePitches = {1.f, 0.9f, 1.1f, 0.96f};

// Returns pointers into the map, which stay valid as more clips are added because std::map does
// not move its elements; another container might. The take must be below the size of TakePitches,
// as the index is not checked. The map has no lock, so calls must not overlap between threads.
const engine::AudioClip* Take(Sfx sound, unsigned take) {
    static std::map<std::pair<Sfx, unsigned>, engine::AudioClip> clips;
    // Looks up and inserts in one step: a new key gets an empty clip that the next line fills, and
    // a known key returns the clip made before.
    const auto [clip, isNew] = clips.try_emplace({sound, take});
    // All takes of a sound share its name and differ in pitch and in the last argument, which runs
    // from 1 so that no take passes 0.
    if (isNew) clip->second = MakeClip(EnumName(sound), Transposed(Recipe(sound), TakePitches[take]), take + 1);
    return &clip->second;
}

}  // namespace

// Take 0 has a pitch factor of 1, so this is the recipe as written, and the same clip that comes
// first in Takes.
const engine::AudioClip* Clip(Sfx sound) {
    return Take(sound, 0);
}

// The first call for a sound synthesises the takes not yet made, up to four; later calls only
// collect pointers. Adding a pitch to TakePitches adds a take here with no other change.
engine::AudioClips Takes(Sfx sound) {
    engine::AudioClips takes;
    for (unsigned take = 0; take < TakePitches.size(); ++take) takes.push_back(Take(sound, take));
    return takes;
}

}  // namespace game::content
