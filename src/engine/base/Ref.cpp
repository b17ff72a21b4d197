/*
 * Keeps a table with one generation number per slot. A new object takes a free slot and writes a
 * fresh number both there and in its own lifetime; ending it overwrites the table's number, so
 * that all copies of that lifetime stop matching at once.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Held by free slots and by slot 0, the slot of empty refs, so that no ref matches them.
constexpr std::uint32_t Vacant = std::numeric_limits<std::uint32_t>::max();
std::uint32_t tableOfEmptyRefs[] = {Vacant};

struct Slots {
    std::vector<std::uint32_t> Generations{Vacant};
    std::vector<std::uint32_t> Free;
    std::uint32_t LastGeneration = 0;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;  // outlives every other static
    return slots;
}

}  // namespace

std::uint32_t* Lifetime::generations = tableOfEmptyRefs;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(Vacant);
        // Growth may move the array, so the pointer that IsAlive reads is renewed here.
        Lifetime::generations = slots.Generations.data();
    }
    lifetime.Slot = slots.Free.back();
    lifetime.Generation = ++slots.LastGeneration;
    slots.Free.pop_back();
    slots.Generations[lifetime.Slot] = lifetime.Generation;
}

Tracked::~Tracked() {
    EndLifetime();
}

void Tracked::EndLifetime() {
    // A derived class may have ended it already; a second pass would list the slot as free twice
    // and give it to two objects.
    if (!lifetime.IsAlive()) return;
    AllSlots().Generations[lifetime.Slot] = Vacant;
    AllSlots().Free.push_back(lifetime.Slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : pointerType.name();
    // The type passed in is T*, which typeid takes even while T is incomplete, so the star comes
    // off.
    if (name.ends_with('*')) name.pop_back();
    throw EmptyRefError("Ref<" + name + "> is empty, or its target is destroyed");
}

}  // namespace engine
