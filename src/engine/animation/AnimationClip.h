#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Local transforms for some of the objects below an animator ("bones"), which are found by name. "" is its own object.
class Pose {
public:
    Pose& Turn(std::string_view bone, Vec3 eulerAngles);
    Pose& Turn(std::string_view bone, Quat rotation);
    Pose& Place(std::string_view bone, Vec3 position);
    Pose& Scale(std::string_view bone, Vec3 scale);

    enum class Channel { Rotation, Position, Scale };

    struct Entry {
        std::string Bone;
        Channel Kind;
        Vec4 Value;  ///< x, y, z, w of a rotation; x, y, z of the others
    };
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// Key poses along a time line.
///
///     AnimationClip("Open", 1.0f).Eased()
///         .Key(0.0f, Pose().Turn("Door", {0, 0, 0}))
///         .Key(0.6f, Pose().Turn("Door", {0, 70, 0}))
///         .Event(0.6f, "Creak")
///
/// Each channel of each bone runs between the keys that name it, and holds outside them. A clip without keys is a
/// timer.
class AnimationClip {
public:
    AnimationClip(std::string name, float seconds);

    /// Keys are added in order of time. A looping clip runs from its last key back to its first.
    AnimationClip& Key(float seconds, const Pose& pose);
    /// Calls `OnAnimationEvent` on the animator's object, once each time play passes this point.
    AnimationClip& Event(float seconds, std::string name);
    AnimationClip& Looping();
    /// Slows into and out of every key.
    AnimationClip& Eased();
    /// Root motion, in the animator's own axes: m/s, and degrees per second about the vertical.
    AnimationClip& Moving(Vec3 velocity, float turnRate = 0);

    struct Track {
        std::string Bone;
        Pose::Channel Kind;
        std::vector<float> Times;
        std::vector<Vec4> Values;
        /// By key, 1 or 0: whether a rotation runs the short way to the next key (the last to the first) only through
        /// the negative of that key's value. Bytes, not bits, which are slow to read.
        std::vector<std::uint8_t> LongWayToNext;
        /// Tracks with the same number were keyed by the same calls, so they have the same times.
        int KeySet = -1;
    };
    struct TimedEvent {
        float Time;
        std::string Name;
    };
    /// Where a time falls among a track's keys.
    struct Span {
        size_t From;
        size_t To;
        float Along;  ///< 0 at `From`, 1 at `To`
        bool Holds;   ///< before the first key or after the last one of a clip that does not loop: `From` alone
    };

    Span Find(const Track& track, float seconds) const;
    /// Rotations come back unnormalised. Inline: it runs for every track of every clip that is posed, with a span
    /// that `Find` gave, whose keys are there.
    Vec4 Sample(const Track& track, const Span& span) const {
        const Vec4* const values = track.Values.data();
        const Vec4& a = values[span.From];
        if (span.Holds) return a;
        const Vec4& b = values[span.To];
        return a * (1 - span.Along) + b * (track.LongWayToNext.data()[span.From] ? -span.Along : span.Along);
    }

    std::string Name;
    float Length;  ///< seconds
    bool Loops = false;
    bool Eases = false;
    Vec3 RootVelocity{};
    float RootTurnRate = 0;
    std::vector<Track> Tracks;
    std::vector<TimedEvent> Events;

private:
    int keySets = 0;
};

}  // namespace engine
