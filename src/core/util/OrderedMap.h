#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

/// A small dictionary that keeps its entries in the order they were added. Look-ups are linear, and adding or
/// removing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// Null when the key is absent.
    template <class Like>
    const Value* Find(const Like& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Like>
    Value* Find(const Like& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Like>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }

    /// Throws when the key is absent.
    template <class Like>
    const Value& At(const Like& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the dictionary");
    }
    template <class Like>
    Value& At(const Like& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key);
    }
    /// Adds a default value under a key that the caller knows to be absent.
    Value& Append(Key key) { return entries.emplace_back(std::move(key), Value()).second; }

    bool Remove(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace game
