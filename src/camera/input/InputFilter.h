#pragma once

#include <algorithm>
#include <vector>

#include "core/Game.h"

namespace game {

/// A weighted moving average. Each sample weighs `coef` times as much as the next newer one; they all start at zero.
template <class Vector>
class MovingAverage {
public:
    MovingAverage(int samplesNum, float coef) : samples(samplesNum), weightCoef(coef) {}

    void AddSample(Vector sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;

        Vector sum{};
        float totalWeight = 0;
        float weight = 1;
        for (const Vector& kept : samples) {
            sum += kept * weight;
            totalWeight += weight;
            weight *= weightCoef;
        }
        value = sum / totalWeight;
    }

    Vector GetValue() const { return value; }
    /// Newest first.
    const std::vector<Vector>& GetSamples() const { return samples; }

protected:
    void Fill(Vector sample) { std::fill(samples.begin(), samples.end(), sample); }

private:
    Vector value{};
    std::vector<Vector> samples;
    float weightCoef;
};

class InputFilter : public MovingAverage<Vec2> {
public:
    using MovingAverage::MovingAverage;
    /// The value follows only with the next sample.
    void Reset(Vec2 resetVal) { Fill(resetVal); }
};

class PositionFilter : public MovingAverage<Vec3> {
public:
    using MovingAverage::MovingAverage;
    /// The value follows at once.
    void Reset(Vec3 resetVal) {
        Fill(resetVal);
        AddSample(resetVal);
    }
};

}  // namespace game
