#pragma once

#include <map>

namespace game::content {

/// What is made once for each key, and shared from then on.
template <class Key, class Make>
auto MadeOnce(Key key, Make make) {
    static std::map<Key, decltype(make())> made;
    auto& value = made[key];
    if (!value) value = make();
    return value;
}

}  // namespace game::content
