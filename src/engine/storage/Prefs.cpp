#include "engine/storage/Prefs.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Store.h"

namespace engine::Prefs {
namespace {

PerRun<std::optional<Store>> store;
PerRun<bool> isSaveDue;

/// Outside a run, and in one without a data folder, it is kept in memory only.
Store& Values() {
    return store->has_value() ? **store : store->emplace();
}

template <class Held, class T>
T Get(std::string_view key, T fallback) {
    const Held* held = std::get_if<Held>(Values().Find(key));
    return held ? static_cast<T>(*held) : fallback;
}

}  // namespace

std::string GetString(std::string_view key, std::string fallback) {
    return Get<std::string>(key, std::move(fallback));
}

int GetInt(std::string_view key, int fallback) {
    // Only a damaged file holds an integer wider than the game writes; cut down, it would be any number at all.
    const int64_t stored = Get<int64_t>(key, int64_t{fallback});
    return std::in_range<int>(stored) ? static_cast<int>(stored) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return Get<double>(key, fallback);
}

bool HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

void SetString(std::string_view key, std::string value) {
    Values().Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    Values().Set(key, int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Values().Set(key, double{value});
}

void DeleteKey(std::string_view key) {
    Values().Delete(key);
}

void DeleteAll(std::string_view prefix) {
    Values().DeleteAll(prefix);
}

void Save() {
    isSaveDue = true;
}

std::optional<Trouble> TakeTrouble() {
    return Values().TakeTrouble();
}

void Open() {
    if (!App::Options().DataDir.empty()) store->emplace(App::Options().DataDir);
}

void CommitIfSaved() {
    if (std::exchange(*isSaveDue, false)) Values().Commit();
}

}  // namespace engine::Prefs
