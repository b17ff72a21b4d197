#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/base/Workers.h"

namespace engine::physics {

/// How many runs to split `count` items into for the `Workers`: up to eight for each thread, as items differ in cost
/// and the last runs to be taken should be short, so that none is left with much to do when the others run out; and
/// none shorter than `least`. 1, for all of them on this thread, with one thread or too few items for two runs, as
/// handing them out would cost more than it saves.
inline std::size_t RunsOf(std::size_t count, std::size_t least) {
    const std::size_t threads = static_cast<std::size_t>(Workers::Threads());
    return threads == 1 ? 1 : std::clamp<std::size_t>(count / std::max<std::size_t>(least, 1), 1, 8 * threads);
}

/// Calls `work(first, end)` for each of `runs` runs of `count` items, side by side on the `Workers` if there are
/// several. Each run must touch nothing that another touches.
template <class Work>
void ForEachRun(std::size_t count, std::size_t runs, const Work& work) {
    if (runs <= 1) return work(std::size_t{0}, count);
    Workers::ForEach(static_cast<int>(runs), [&](int run) {
        const std::size_t index = static_cast<std::size_t>(run);
        work(count * index / runs, count * (index + 1) / runs);
    });
}

}  // namespace engine::physics
