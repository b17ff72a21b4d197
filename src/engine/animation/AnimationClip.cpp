/*
 * Builds key poses into one track per bone and channel, and finds where a time falls among a
 * track's keys. `Key` spreads the entries of a `Pose` over the tracks, keeping times, values and
 * the rotations' way round in step by index. `Find` then turns a time into a span of two keys and
 * a share, from which `Sample` blends the value.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Notes the way round from the last two keys, the only ones whose next key a new key changes.
void NoteLongWays(AnimationClip::Track& track) {
    const size_t count = track.Values.size();
    // New entries are 0, so positions and scales blend straight.
    track.LongWayToNext.resize(count);
    if (track.Kind != Pose::Channel::Rotation) return;
    for (size_t key = count < 2 ? 0 : count - 2; key < count; ++key) {
        // A quaternion and its negative are the same rotation; a negative dot product means that
        // the negative of the next key is the nearer one. The last key is compared with the first,
        // for clips that loop.
        track.LongWayToNext[key] = glm::dot(track.Values[key], track.Values[(key + 1) % count]) < 0;
    }
}

}  // namespace

Pose& Pose::Turn(std::string_view bone, Vec3 eulerAngles) {
    return Turn(bone, Euler(eulerAngles));
}

Pose& Pose::Turn(std::string_view bone, Quat rotation) {
    entries.push_back({std::string(bone), Channel::Rotation, {rotation.x, rotation.y, rotation.z, rotation.w}});
    return *this;
}

Pose& Pose::Place(std::string_view bone, Vec3 position) {
    entries.push_back({std::string(bone), Channel::Position, {position.x, position.y, position.z, 0}});
    return *this;
}

Pose& Pose::Scale(std::string_view bone, Vec3 scale) {
    entries.push_back({std::string(bone), Channel::Scale, {scale.x, scale.y, scale.z, 0}});
    return *this;
}

AnimationClip::AnimationClip(std::string name, float seconds) : Name(std::move(name)), Length(seconds) {
    // Put as a negation so that NaN is refused too.
    if (!(Length > 0)) throw std::invalid_argument("Clip " + Name + " has no length");
}

AnimationClip& AnimationClip::Key(float seconds, const Pose& pose) {
    // Tracks that shared a key set and are keyed here move on together to a new one; the others keep theirs.
    std::vector<std::pair<int, int>> renumbered;
    for (const Pose::Entry& entry : pose.Entries()) {
        auto track =
            std::ranges::find_if(Tracks, [&](const Track& t) { return t.Kind == entry.Kind && t.Bone == entry.Bone; });
        if (track == Tracks.end()) track = Tracks.insert(track, {entry.Bone, entry.Kind, {}, {}});
        // Times rise strictly within a track, which the search in `Find` needs. A pose that names
        // the same channel of a bone twice fails here as well.
        if (!track->Times.empty() && seconds <= track->Times.back()) {
            throw std::invalid_argument("Keys of " + entry.Bone + " in clip " + Name + " are out of order");
        }
        track->Times.push_back(seconds);
        track->Values.push_back(entry.Value);
        NoteLongWays(*track);
        auto set = std::ranges::find(renumbered, track->KeySet, &std::pair<int, int>::first);
        // New tracks all start from -1, so those first keyed by one call share a number. If A and
        // B both have 0 and a call keys only A, A moves to 1 and B keeps 0; a later call that keys
        // both gives them 2 and 3.
        if (set == renumbered.end()) set = renumbered.insert(set, {track->KeySet, keySets++});
        track->KeySet = set->second;
    }
    return *this;
}

AnimationClip& AnimationClip::Event(float seconds, std::string name) {
    // Keeps the list sorted by time, with events of equal time in the order they were added.
    Events.insert(std::ranges::upper_bound(Events, seconds, {}, &TimedEvent::Time), {seconds, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    Loops = true;
    return *this;
}

AnimationClip& AnimationClip::Eased() {
    Eases = true;
    return *this;
}

AnimationClip& AnimationClip::Moving(Vec3 velocity, float turnRate) {
    RootVelocity = velocity;
    RootTurnRate = turnRate;
    return *this;
}

AnimationClip::Span AnimationClip::Find(const Track& track, float seconds) const {
    const size_t count = track.Times.size();
    // The first key later than the time, so a time exactly on a key starts the span at that key.
    const size_t next = std::ranges::upper_bound(track.Times, seconds) - track.Times.begin();
    if (!Loops && next == 0) return {0, 0, 0, true};
    if (!Loops && next == count) return {count - 1, count - 1, 0, true};

    const size_t from = next == 0 ? count - 1 : next - 1;
    const size_t to = next == count ? 0 : next;
    // Across the loop's seam one key is shifted by a whole length. With keys at 0.2 and 0.8 in a
    // clip of 1 s, time 0.9 runs from 0.8 to 1.2 and gives 0.25; time 0.1 runs from -0.2 to 0.2
    // and gives 0.75.
    const float start = track.Times[from] - (next == 0 ? Length : 0);
    const float end = track.Times[to] + (next == count ? Length : 0);
    // The span is empty when a loop has keys at both 0 and its full length, and the time is at the
    // end; this avoids dividing by zero.
    float t = end > start ? (seconds - start) / (end - start) : 0;
    if (Eases) t = t * t * (3 - 2 * t);
    return {from, to, t, false};
}

}  // namespace engine
