#pragma once

#include <vector>

namespace game {

/// The base of the game's data tables, which the content fills.
template <class T>
class BaseListScriptable {
public:
    std::vector<T> m_Details;

    T& operator[](int index) { return m_Details.at(index); }
    const T& operator[](int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    void Add(T entry) { m_Details.push_back(std::move(entry)); }
    void Clear() { m_Details.clear(); }

    auto begin() { return m_Details.begin(); }
    auto end() { return m_Details.end(); }
    auto begin() const { return m_Details.begin(); }
    auto end() const { return m_Details.end(); }
};

}  // namespace game
