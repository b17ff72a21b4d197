#pragma once

#include <optional>
#include <typeinfo>

#include "core/stored/CorvoSerializier.h"

namespace game {

/// The members' names are keys of the profile.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

/// The player's stored values, each the text of CorvoSerializier under a prefixed key. Every write is saved.
/// Numbers, booleans, strings and enums convert to each other on reading. Any other value read as another type than
/// its own throws `std::bad_cast`. To tell "nothing" from a default record, read a `std::optional<T>`.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr const char* ArrayLengthInteline = "Length";

    struct NullValueStoredExeption : std::runtime_error {
        NullValueStoredExeption() : std::runtime_error("No readable value is stored") {}
    };

    /// A value that cannot be written leaves the old one in place.
    template <class T>
    static void StoreValue(const T& value, const std::string& key) {
        StoreText(CorvoSerializier::JSONSerialize(value), key);
    }
    template <class T>
    static void StoreValue(const std::optional<T>& value, const std::string& key) {
        value ? StoreValue(*value, key) : StoreValue(Boxed(), key);
    }

    /// Stores and returns the default when the value is missing or unreadable.
    template <class T>
    static T ResolveValue(const std::string& key, T defaultValue) {
        try {
            if (const Boxed stored = Read(key)) return Unbox(stored, std::type_identity<T>());
        } catch (const StoredValueError&) {
            // One that does not convert is as good as missing.
        }
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// Logs, and returns `T{}`, when the value is missing or unreadable.
    template <class T>
    static T ResolveValueWitoutDefault(const std::string& key) {
        if (const Boxed stored = Read(key)) return Unbox(stored, std::type_identity<T>());
        LogUnreadable(key);
        return T{};
    }

    /// Throws NullValueStoredExeption when the value is missing or unreadable.
    template <class T>
    static T GetValue(const std::string& key) {
        if (const Boxed stored = Read(key)) return Unbox(stored, std::type_identity<T>());
        throw NullValueStoredExeption();
    }

    static bool HasKey(const std::string& key);
    static void ClearValue(const std::string& key);

    // An array is its length under key + "Length" and each element under key + its index.

    template <class T>
    static void StoreArray(const std::vector<T>& values, const std::string& key) {
        StoreValue(static_cast<int>(values.size()), key + ArrayLengthInteline);
        for (size_t i = 0; i < values.size(); ++i) StoreValue<T>(values[i], key + std::to_string(i));
    }

    /// Empty when nothing is stored. An element that is missing, unreadable or of another type is logged and read as
    /// `T{}` (nothing, for an optional), so that it costs no more than itself.
    template <class T>
    static std::vector<T> ResolveArray(const std::string& key) {
        std::vector<T> values;
        for (int i = 0, length = ArrayLength(key); i < length; ++i) {
            const std::string element = key + std::to_string(i);
            try {
                values.push_back(ResolveValueWitoutDefault<T>(element));
            } catch (const std::exception& error) {
                if (!IsConversionError(error)) throw;
                LogUnreadable(element);
                values.push_back(T{});
            }
        }
        return values;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, const std::string& key) {
        const int length = ArrayLength(key);
        StoreValue(length + 1, key + ArrayLengthInteline);
        StoreValue(value, key + std::to_string(length));
    }

    static void ClearArray(const std::string& key);

    /// The line that the reading operations log for a value that they cannot read.
    static void LogUnreadable(const std::string& key);
    /// What the reading operations throw for a value of another type than the one asked for.
    static bool IsConversionError(const std::exception& error) {
        return dynamic_cast<const StoredValueError*>(&error) || dynamic_cast<const std::bad_cast*>(&error);
    }

    /// Deletes every key of the store, also those that are not the profile's.
    static void ClearProfile();
    /// A new game.
    static void ClearBaseProfileWithoutSystemSettings();
    /// A new game that keeps the player's money, gems, experience and level.
    static void ClearBaseDataAtlastLevel();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    static void StoreText(const std::string& text, const std::string& key);
    /// Nothing when the value is missing or unreadable.
    static Boxed Read(const std::string& key);
    /// The stored count, or when that is missing or damaged the number of elements there are, which it then stores.
    static int ArrayLength(const std::string& key);

    template <class T>
    static T Unbox(const Boxed& stored, std::type_identity<T>) {
        if (!stored.IsScalar() && !stored.As<T>()) throw std::bad_cast();
        return stored.To<T>();
    }
    template <class T>
    static std::optional<T> Unbox(const Boxed& stored, std::type_identity<std::optional<T>>) {
        return Unbox(stored, std::type_identity<T>());
    }
};

}  // namespace game
