/*
 * Renders a Sound, which is a list of layers, into samples. MakeClip stores the recipe in a
 * function that calls Render; there each layer's oscillator goes through a filter and an envelope
 * into one mix, which is then saturated, given reverberation and scaled to its peak, in that
 * order. A looping sound is mixed in a buffer one loop long, and whatever runs past the end wraps
 * onto the start. Noise comes from the seed, so the same sound and seed give the same samples.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace game::content {

namespace {

using Samples = std::vector<float>;

constexpr float Rate = engine::AudioClip::SampleRate;
constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float RoomTail = 0.5f;        ///< seconds added to a single shot for its reverberation
constexpr float ReleaseShare = 0.2f;    ///< every layer fades to silence over this last share of its length
constexpr size_t ControlInterval = 16;  ///< samples between updates of pitch, filter and level

size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * Rate + 0.5f);
}

// Equal steps of progress are equal ratios: a slide from 135 to 40 Hz passes 73 at the middle.
// From must be above 0 whenever To is. An unset glide gives 0.
float ValueAt(Glide glide, float progress) {
    return glide.To > 0 ? glide.From * std::pow(glide.To / glide.From, progress) : glide.From;
}

/// The sine of a phase counted in turns, to about a thousandth.
float SineOf(float turns) {
    const float x = 1 - 2 * (turns - std::floor(turns));
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

class Oscillator {
public:
    // The multiplication spreads neighbouring seeds apart; the final 1 bit keeps the state from
    // being 0, which the shifts in Noise could never leave.
    Oscillator(Wave wave, uint32_t seed) : shape(wave), noise(seed * 2654435761u | 1) {}

    /// `step` is in turns per sample; `brightness` falls from 1 as a struck note dies away.
    float Next(float step, float brightness) {
        turns += step;
        const auto phase = static_cast<float>(turns - std::floor(turns));
        switch (shape) {
            case Wave::Sine: return SineOf(phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // Two saws half a turn apart: their slopes cancel and leave -1 in the first half and 1
            // in the second, with both jumps rounded off.
            case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
            case Wave::Keys: return SineOf(phase + 0.25f * brightness * SineOf(phase));
            // Uses the running turns, not the phase, because 2.76 is not a whole number and the
            // overtone would jump at each wrap.
            case Wave::Metal: return SineOf(phase + 0.3f * brightness * SineOf(static_cast<float>(turns * 2.76)));
            case Wave::Noise: return Noise();
            // Noise is spread evenly from -1 to 1, so its size falls below step with a chance of
            // step, which makes Pitch clicks a second on average.
            case Wave::Crackle: return std::abs(Noise()) < step ? 4 * Noise() : 0;
        }
        return 0;
    }

private:
    /// The jump is rounded off over two samples, or high notes would alias.
    static float Saw(float phase, float step) {
        // `after` fades from 1 within a sample of the jump and `before` grows to 1 ahead of it, so
        // the wave passes through 0 at the wrap. Both divide by step, so the pitch must be above
        // 0.
        const float after = std::max(0.f, 1 - phase / step);
        const float before = std::max(0.f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Noise() {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(static_cast<int32_t>(noise)) * 0x1p-31f;
    }

    Wave shape;
    uint32_t noise;
    double turns = 0;
};

/// A state-variable filter, which stays stable while its frequency slides.
class Filter {
public:
    // Keeps a reference, so the layer must outlive the filter.
    explicit Filter(const Layer& filtered) : layer(filtered), damping(1 / filtered.Resonance) {}

    void Tune(float progress) {
        // The glides can be summed because unset ones are 0. With none set, gain is 0 and Next
        // passes its input through. The limit of 0.45 stays clear of the tangent's pole at half
        // the sample rate.
        const float hertz =
            ValueAt(layer.LowPass, progress) + ValueAt(layer.BandPass, progress) + ValueAt(layer.HighPass, progress);
        gain = std::tan(Turn / 2 * std::min(hertz / Rate, 0.45f));
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Next(float input) {
        if (gain == 0) return input;
        // Solves the three outputs together for this sample, feedback included, then steps the two
        // states. Multiplying band by the damping gives a level of 1 at the centre whatever the
        // resonance.
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return layer.LowPass.From > 0 ? low : layer.BandPass.From > 0 ? band * damping : high;
    }

private:
    const Layer& layer;
    float damping;
    float gain = 0, scale = 0, bandState = 0, lowState = 0;
};

float Envelope(const Layer& layer, float time) {
    const float tremolo = 1 - layer.Tremolo.Depth * (0.5f - 0.5f * std::cos(Turn * layer.Tremolo.Rate * time));
    if (layer.Length == 0) return tremolo;
    // Clamped because AddLayer also asks for the level one interval ahead, which may lie past the
    // end.
    const float progress = std::min(time / layer.Length, 1.f);
    return tremolo * std::min(time / layer.Attack, 1.f) * std::exp(-layer.Decay * progress) *
           std::min((1 - progress) / ReleaseShare, 1.f);
}

/// Adds one sounding of a layer, wrapping round the end of the mix.
void AddLayer(Samples& mix, const Layer& layer, Filter& filter, float start, uint32_t seed) {
    const size_t count = layer.Length > 0 ? SampleCount(layer.Length) : mix.size();
    Oscillator oscillator(layer.Shape, seed);
    // The mix must not be empty, or the remainder is undefined. A layer longer than the loop goes
    // round again on top of itself.
    size_t at = SampleCount(start) % mix.size();
    for (size_t done = 0; done < count; done += ControlInterval) {
        const float time = done / Rate;
        const float progress = static_cast<float>(done) / count;
        const float step =
            ValueAt(layer.Pitch, progress) * (1 + layer.Vibrato.Depth * SineOf(layer.Vibrato.Rate * time)) / Rate;
        const float brightness = layer.Length > 0 ? (1 - progress) * (1 - progress) : 1;
        float level = Envelope(layer, time);
        // The level ramps straight to its next value, since a jump every 16 samples could be
        // heard.
        const float levelStep = (Envelope(layer, time + ControlInterval / Rate) - level) / ControlInterval;
        filter.Tune(progress);
        for (size_t i = done; i < std::min(done + ControlInterval, count); ++i) {
            mix[at] += filter.Next(oscillator.Next(step, brightness)) * level * layer.Gain;
            level += levelStep;
            if (++at == mix.size()) at = 0;
        }
    }
}

/// A drone joins up when everything in it makes whole cycles and its filter starts as it will end.
void AddDrone(Samples& mix, Layer drone, uint32_t seed) {
    const float seconds = mix.size() / Rate;
    // In a 2 s loop 55.3 Hz makes 110.6 cycles; rounding to 111 gives 55.5 Hz. A rate under half a
    // cycle per loop becomes 0.
    for (float* hertz : {&drone.Pitch.From, &drone.Vibrato.Rate, &drone.Tremolo.Rate})
        *hertz = std::round(*hertz * seconds) / seconds;
    Filter filter(drone);
    Samples warmUp(mix.size());
    // A first pass into a discarded buffer leaves the filter in its end state. The same seed then
    // repeats the same wave, so the real pass starts as it will end.
    AddLayer(warmUp, drone, filter, drone.Start, seed);
    AddLayer(mix, drone, filter, drone.Start, seed);
}

/// A few damped echoes of unrelated lengths. A loop goes round twice, so that its end rings into its start.
void AddRoom(Samples& mix, float amount, bool loops) {
    constexpr float Feedback = 0.68f;
    constexpr float Damping = 0.45f;
    const Samples dry = mix;
    for (const size_t delay : {811, 1013, 1259, 1493, 1777, 2111}) {
        Samples line(delay);
        float damped = 0;
        size_t at = 0;
        for (int round = loops ? 0 : 1; round < 2; ++round) {
            for (size_t i = 0; i < dry.size(); ++i) {
                damped += (line[at] - damped) * Damping;
                line[at] = dry[i] + damped * Feedback + 1e-12f;  // never denormal, which is slow
                at = at + 1 == delay ? 0 : at + 1;
                if (round == 1) mix[i] += damped * amount * 0.3f;
            }
        }
    }
}

void ScaleTo(Samples& mix, float peak) {
    // Starts above 0 so that a silent mix is not divided by zero.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= peak / loudest;
}

// The last sample is multiplied by 0. `seconds` must not exceed the mix; Render fades 0.25 s,
// after LengthOf has added a tail of 0.5 s.
void FadeOutEnd(Samples& mix, float seconds) {
    const size_t count = SampleCount(seconds);
    for (size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / count;
}

// Layers don't lengthen a loop. In a single shot, a start of 0.1, 3 repeats every 0.2 and a length
// of 0.3 end at 0.8 s, or 1.3 with a room.
float LengthOf(const Sound& sound) {
    if (sound.Loop > 0) return sound.Loop;
    float end = 0;
    for (const Layer& layer : sound.Parts)
        end = std::max(end, layer.Start + (layer.Repeats - 1) * layer.Every + layer.Length);
    return end + (sound.Room > 0 ? RoomTail : 0);
}

Samples Render(const Sound& sound, uint32_t seed) {
    Samples mix(SampleCount(LengthOf(sound)));
    seed *= 1000;
    for (const Layer& layer : sound.Parts) {
        if (layer.Length == 0) {
            AddDrone(mix, layer, ++seed);
            continue;
        }
        for (int repeat = 0; repeat < layer.Repeats; ++repeat) {
            Filter filter(layer);
            AddLayer(mix, layer, filter, layer.Start + repeat * layer.Every, ++seed);
        }
    }
    if (sound.Drive > 0) {
        // Scaling first makes the saturation depend on Drive, however many layers add up: a peak
        // of 3 is pressed to 0.995 and a peak of 1 to 0.76.
        ScaleTo(mix, sound.Drive);
        for (float& sample : mix) sample = std::tanh(sample);
    }
    if (sound.Room > 0) AddRoom(mix, sound.Room, sound.Loop > 0);
    if (sound.Room > 0 && sound.Loop == 0) FadeOutEnd(mix, RoomTail / 2);
    ScaleTo(mix, sound.Peak);
    return mix;
}

}  // namespace

engine::AudioClip MakeClip(std::string name, Sound sound, unsigned seed) {
    // Measured before the sound is moved into the stored function.
    const float length = LengthOf(sound);
    return {std::move(name), length, [sound = std::move(sound), seed] { return Render(sound, seed); }};
}

Sound Transposed(Sound sound, float ratio) {
    for (Layer& layer : sound.Parts) {
        // A To of 0 stays 0 and still means no slide. Lengths and the rates of vibrato and tremolo
        // are kept.
        for (Glide* glide : {&layer.Pitch, &layer.LowPass, &layer.BandPass, &layer.HighPass})
            *glide = {glide->From * ratio, glide->To * ratio};
    }
    return sound;
}

float NoteFrequency(int note) {
    // Note 69 is 440 Hz and 12 semitones double it, so 60 gives about 261.6. The float divisor
    // keeps the fraction.
    return 440 * std::exp2((note - 69) / 12.f);
}

Layers operator+(Layers first, const Layers& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace game::content
