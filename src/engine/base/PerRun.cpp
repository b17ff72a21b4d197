/*
 * Keeps the end-of-run actions in one list used as a stack.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Actions() {
    static auto& actions = *new std::vector<std::function<void()>>;  // outlives every other static
    return actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void EndRun() {
    // An action leaves the list before it runs, so it may add another, which this loop then runs
    // too.
    while (!Actions().empty()) {
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace engine
