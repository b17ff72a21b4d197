#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Every sound of the game is a few layers added together: an oscillator or a noise, through a filter, under an
// envelope.

namespace game::content {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Keys,   ///< a soft electric piano, bright at first
    Metal,  ///< a struck bar or plate, with clashing overtones
    Noise,
    Crackle,  ///< random clicks; the pitch is how many a second
};

/// A frequency in hertz that slides evenly in pitch over the length of its layer.
struct Glide {
    float From = 0;
    float To = 0;  ///< 0 to stay at From
};

/// A slow swing around a value.
struct Wobble {
    float Rate = 0;   ///< hertz
    float Depth = 0;  ///< share of the value
};

struct Layer {
    Wave Shape = Wave::Sine;
    Glide Pitch{};
    float Start = 0;   ///< seconds
    float Length = 0;  ///< seconds; 0 is a steady drone through the whole of a looping sound
    float Gain = 1;
    float Attack = 0.002f;  ///< seconds
    float Decay = 5;        ///< the level falls by e to this power over the length; 0 holds it
    Glide LowPass{};        ///< at most one of the three filters
    Glide BandPass{};
    Glide HighPass{};
    float Resonance = 0.8f;
    Wobble Vibrato{};
    Wobble Tremolo{};
    int Repeats = 1;
    float Every = 0;  ///< seconds between repeats
};

using Layers = std::vector<Layer>;

struct Sound {
    Layers Parts;
    float Peak = 0.7f;  ///< the mix is scaled to this level
    float Drive = 0;    ///< saturation, for punch; 3 is a lot
    float Room = 0;     ///< share of reverberation
    float Loop = 0;     ///< seconds after which it repeats without a seam; 0 for a single shot
};

/// A clip that is rendered when first heard. `seed` picks its noise.
engine::AudioClip MakeClip(std::string name, Sound sound, unsigned seed = 1);

/// The same sound with every frequency multiplied.
Sound Transposed(Sound sound, float ratio);

/// The frequency of a note counted in semitones, with 60 as middle C.
float NoteFrequency(int note);

Layers operator+(Layers first, const Layers& second);

}  // namespace game::content
