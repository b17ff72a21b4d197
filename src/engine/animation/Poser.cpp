#include "engine/animation/Poser.h"

#include <algorithm>
#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Channel = Pose::Channel;

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// `inline` here, on `Put` and on `Mix`: they run for every channel of every pose, and the compiler would leave them as
// calls.
inline Quat Unpack(Vec4 value) {
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

Vec4 Read(const SceneObject& bone, Channel kind) {
    if (kind == Channel::Rotation) return Pack(bone.LocalRotation());
    return {kind == Channel::Position ? bone.LocalPosition() : bone.LocalScale(), 0};
}

/// A rotation and its negative are the same; only those on one side may be added up.
Vec4 OnSideOf(Vec4 reference, Vec4 value, Channel kind) {
    return kind == Channel::Rotation && glm::dot(reference, value) < 0 ? -value : value;
}

template <bool IsNormalised>
inline void Put(SceneObject& bone, Channel kind, const Vec4& value) {
    switch (kind) {
        case Channel::Rotation:
            bone.SetLocalRotation(IsNormalised ? Quat(value.w, value.x, value.y, value.z) : Unpack(value));
            break;
        case Channel::Position: bone.SetLocalPosition(Vec3(value)); break;
        case Channel::Scale: bone.SetLocalScale(Vec3(value)); break;
    }
}

inline Vec4 Mix(Vec4 from, Vec4 to, float t, Channel kind) {
    return from * (1 - t) + OnSideOf(from, to, kind) * t;
}

template <class T>
void FetchAll(const T* first, std::size_t count) {
    const auto* const bytes = reinterpret_cast<const char*>(first);
    for (std::size_t line = 0; line < count * sizeof(T); line += 64) __builtin_prefetch(bytes + line);
}

/// The root and all below it, shallowest first, so that a figure's own bones come before those of one that it carries.
std::vector<SceneObject*> BreadthFirst(SceneObject& root) {
    std::vector<SceneObject*> objects{&root};
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& children = objects[i]->Children();
        objects.insert(objects.end(), children.begin(), children.end());
    }
    return objects;
}

}  // namespace

Poser::Poser(const StateMachine& machine, SceneObject& root) {
    const std::vector<SceneObject*> objects = BreadthFirst(root);
    const auto find = [&](const std::string& name) -> Ref<SceneObject> {
        if (name.empty()) return root;
        const auto found = std::ranges::find(objects, name, &SceneObject::Name);
        return found == objects.end() ? nullptr : *found;
    };
    for (const auto& [name, kind] : machine.Channels) {
        const Ref<SceneObject> bone = find(name);
        targets.push_back({bone, kind, bone ? Read(*bone, kind) : Pack(Quat())});
        bones.push_back({bone, kind});
    }
    normalised.resize(targets.size());
    for (const AnimatorLayer& layer : machine.Layers) masks.push_back(MaskOf(layer, find(layer.MaskRoot)));
    if (machine.Humanoid) std::ranges::transform(*machine.Humanoid, human.begin(), find);
}

Poser::Mask Poser::MaskOf(const AnimatorLayer& layer, Ref<SceneObject> top) const {
    Mask mask;
    if (layer.MaskRoot.empty()) return mask;
    for (const Target& target : targets) mask.Covers.push_back(top && target.Bone && target.Bone->IsUnder(*top));
    if (top) {
        mask.Root = RotationOf(top);
        mask.Parent = RotationOf(top->Parent());
    }
    return mask;
}

int Poser::RotationOf(Ref<SceneObject> bone) const {
    const auto found =
        std::ranges::find_if(targets, [&](const Target& t) { return t.Kind == Channel::Rotation && t.Bone == bone; });
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

bool Poser::IsWholeHuman() const {
    return std::ranges::all_of(human, [](const Ref<SceneObject>& bone) { return static_cast<bool>(bone); });
}

void Poser::FadeFromPresentPose(float seconds) {
    fadeSeconds = fadeLeft = seconds;
}

void Poser::Blend(const std::vector<Playback>& layers, float ahead, float elapsed) {
    isNormalised = false;
    for (Target& target : targets) target.Value = target.Rest;
    upperWeight = 1 - layers.front().SoloWeight();
    for (size_t i = 0; i < layers.size(); ++i) {
        const float weight = i == 0 ? 1 : upperWeight;
        const auto plays = [](const Playback::Visit& visit) { return !visit.Clips.empty(); };
        if (weight <= 0 || std::ranges::none_of(layers[i].Visits(), plays)) continue;
        Gather(layers[i], ahead);
        Steady(masks[i]);
        Overlay(masks[i], layers[i].Layer().Additive, weight);
    }

    // Kept aside until the pose is written: a pose blended ahead of its turn may be dropped and blended again.
    blendedFadeLeft = fadeLeft - elapsed;
    if (blendedFadeLeft > 0) {
        for (Target& target : targets)
            target.Value = Mix(target.Value, target.Rest, blendedFadeLeft / fadeSeconds, target.Kind);
    }
}

void Poser::Normalise() {
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        normalised[i] = target.Kind == Channel::Rotation ? Pack(Unpack(target.Value)) : target.Value;
    }
    isNormalised = true;
}

void Poser::Gather(const Playback& layer, float ahead) {
    for (Target& target : targets) {
        target.Sum = {};
        target.SumWeight = 0;
    }
    // Every track of every clip comes through here: the channels are the machine's own, so the lists are read
    // without the checks of their bounds.
    Target* const all = targets.data();
    for (const Playback::Visit& visit : layer.Visits()) {
        const double time = visit.Time + ahead * visit.Speed * visit.Frequency;
        for (const auto& [clip, channels, share] : visit.Clips) {
            const float weight = share * visit.Weight;
            const auto phase = static_cast<float>(clip->Loops ? time - std::floor(time) : time);
            const AnimationClip::Track* const tracks = clip->Tracks.data();
            const size_t count = clip->Tracks.size();
            // Most of a clip's tracks are keyed together: find the place among their keys once for each run of them.
            for (size_t run = 0, track = 0; run < count; run = track) {
                const AnimationClip::Span span = clip->Find(tracks[run], phase * clip->Length);
                for (; track < count && tracks[track].KeySet == tracks[run].KeySet; ++track) {
                    Target& target = all[channels[track]];
                    const Vec4 value = clip->Sample(tracks[track], span);
                    // The first value has no side to be on: the sum is still zero.
                    target.Sum += (target.SumWeight > 0 ? OnSideOf(target.Sum, value, target.Kind) : value) * weight;
                    target.SumWeight += weight;
                }
            }
        }
    }
}

void Poser::Steady(const Mask& mask) {
    if (mask.Root < 0 || mask.Parent < 0) return;
    Target& top = targets[mask.Root];
    const Target& parent = targets[mask.Parent];
    if (top.SumWeight <= 0 || parent.SumWeight <= 0) return;
    top.Sum = Pack(Inverse(Unpack(parent.Value)) * Unpack(parent.Sum) * Unpack(top.Sum)) * top.SumWeight;
}

void Poser::Overlay(const Mask& mask, bool additive, float weight) {
    const std::uint8_t* const covers = mask.Covers.empty() ? nullptr : mask.Covers.data();
    for (size_t i = 0; i < targets.size(); ++i) {
        Target& target = targets[i];
        if (target.SumWeight <= 0 || (covers && !covers[i])) continue;
        Vec4 value = target.Sum / target.SumWeight;
        if (additive && target.Kind == Channel::Rotation) value = Pack(Unpack(target.Value) * Unpack(value));
        target.Value = Mix(target.Value, value, Clamp01(target.SumWeight) * weight, target.Kind);
    }
}

void Poser::Fetch() const {
    FetchAll(this, 1);
}

void Poser::FetchLists() const {
    FetchAll(bones.data(), bones.size());
    FetchAll(normalised.data(), normalised.size());
}

void Poser::FetchFirstBones() const {
    for (std::size_t i = 0; i < std::min(bones.size(), FetchedAhead); ++i) {
        if (const SceneObject* bone = bones[i].Object.Get()) bone->FetchPose();
    }
}

void Poser::Write() {
    fadeLeft = blendedFadeLeft;
    // A crowd's bones are mostly not in the cache by now: each is fetched a few bones ahead of its turn. Writing a
    // pose destroys no bone, so each is looked up once, as it is fetched.
    std::array<SceneObject*, FetchedAhead> fetched{};
    const Vec4* const values = normalised.data();
    const auto fetch = [&](std::size_t index) {
        SceneObject* bone = index < bones.size() ? bones[index].Object.Get() : nullptr;
        if (bone) bone->FetchPose();
        // The pose was mostly blended on another thread.
        if (isNormalised && index < bones.size()) __builtin_prefetch(&values[index]);
        fetched[index % FetchedAhead] = bone;
    };
    for (std::size_t i = 0; i < FetchedAhead; ++i) fetch(i);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* bone = fetched[i % FetchedAhead];
        fetch(i + FetchedAhead);
        if (!bone) continue;
        if (isNormalised) {
            Put<true>(*bone, bones[i].Kind, normalised[i]);
        } else {
            Put<false>(*bone, targets[i].Kind, targets[i].Value);
        }
    }
}

}  // namespace engine
