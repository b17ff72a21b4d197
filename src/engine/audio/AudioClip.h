#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A mono sound. Its length is known at once; its samples are only made if a sound device comes to play it.
/// Clips live for the whole run and are passed around as `const AudioClip*`.
struct AudioClip {
    static constexpr int SampleRate = 32000;

    std::string Name;
    float Length = 0;  ///< seconds
    /// Makes the samples, each in [-1, 1]. A long clip's are made on another thread, so this must touch nothing shared.
    std::function<std::vector<float>()> Render;
};

using AudioClips = std::vector<const AudioClip*>;

}  // namespace engine
