// How a Config reads and writes its document.

#include <set>

#include "camera/config/Config.h"
#include "core/stored/CorvoSerializier.h"
#include "core/util/IO.h"
#include "engine/Engine.h"

namespace game {
namespace {

constexpr const char* TransitionsMember = "Transitions";
constexpr const char* ResourceDirRel = "Config";

using TransitionMap = OrderedMap<std::string, float>;

/// Every scene load reads the documents again; a fault that stays as it was is told once.
template <class... Args>
void Complain(fmt::format_string<Args...> format, Args&&... args) {
    // A static local in a template exists once for each set of argument types, so a given call
    // site keeps meeting the same set.
    static PerRun<std::set<std::string>> told;
    std::string message = fmt::format(format, std::forward<Args>(args)...);
    // The whole formatted text is the key, so the same entry failing for another reason is logged
    // again.
    if (told->insert(message).second) Log::Error("{}", message);
}

/// The entries of one member of the document; none unless it is a map.
BoxedMap EntriesOf(const Boxed& member) {
    if (const auto* map = member.As<BoxedMap>()) return *map;
    BoxedMap entries;
    // A map of names to floats is a boxed type of its own. Its numbers are boxed one by one, so
    // MergeEntry gets the same form for transitions as for modes.
    if (const auto* times = member.As<TransitionMap>()) {
        for (const auto& [mode, seconds] : *times) entries.Append(mode) = seconds;
    }
    // A member of any other type ends up here with no entries, and Deserialize passes over it
    // without a message.
    return entries;
}

}  // namespace

std::filesystem::path Config::ResourceDir() {
    return App::Options().DataDir / "Prefabs/Managers/GameCamera/Resources" / ResourceDirRel;
}

std::filesystem::path Config::DefaultConfigPath() const {
    return ResourceDir() / fmt::format("{}.json", ClassName());
}

// Tries the given file first. A missing and an empty file count the same, and both fall back to
// the shipped document of this class; an empty result means that neither had text.
std::string Config::ReadDocument(const std::filesystem::path& file) const {
    const std::string text = IO::ReadTextFile(file).value_or("");
    if (!text.empty()) return text;
    return IO::ReadTextFile(App::ShippedDataDir() / ResourceDirRel / fmt::format("{}.json", ClassName())).value_or("");
}

// Faults are handled at two levels. A document that can't be parsed, or whose root is no map, is
// dropped before anything is merged; after that, a bad entry costs only itself. Keys that the
// document doesn't mention keep the values they had.
void Config::Deserialize(const std::filesystem::path& file) {
    Boxed root;
    try {
        const std::string text = ReadDocument(file);
        if (text.empty()) {
            Complain("The {} document is missing or empty, and the defaults stay", ClassName());
            return;
        }
        root = CorvoSerializier::JSONDeserialize(text);
        // Checked inside the try, because the loop below dereferences the result of the same cast.
        if (!root.As<BoxedMap>()) throw std::invalid_argument("it is not a map of modes");
    } catch (const std::exception& error) {
        Complain("The {} document is ignored, and the defaults stay: {}", ClassName(), error.what());
        return;
    }

    for (const auto& [member, content] : *root.As<BoxedMap>()) {
        for (const auto& [key, value] : EntriesOf(content)) {
            try {
                MergeEntry(member, key, value);
            } catch (const std::exception& error) {
                Complain("The {} document's {}/{} is ignored: {}", ClassName(), member, key, error.what());
            }
        }
    }
    // Runs once, after the last entry; both early returns above skip it.
    CompleteModes();
}

// Throws to refuse an entry, and Deserialize logs the reason. Each check comes before the first
// write, so a refused entry leaves Params and Transitions as they were.
void Config::MergeEntry(const std::string& member, const std::string& key, const Boxed& value) {
    if (member == TransitionsMember) {
        // Converted before the subscript below, which would otherwise leave a new entry behind
        // when the conversion throws.
        const auto seconds = value.To<float>();
        Transitions[key] = seconds;
        return;
    }

    const auto* data = value.As<BoxedList>();
    if (!data) throw std::invalid_argument("it is not a list of a kind and its values");
    Param param = Param::Deserialize(*data);
    // A key keeps one kind in all modes, or it could not be blended.
    for (const auto& [mode, table] : Params) {
        // If "FOV" is a Range in one mode, a Bool under "FOV" in another mode is refused, even if
        // that mode has no "FOV" yet.
        const Param* known = table.Find(key);
        if (known && known->Type() != param.Type()) {
            throw std::invalid_argument(fmt::format("it must be a {}", EnumName(known->Type())));
        }
    }
    // Comes after the kind check, so for a key that is already in a table an override can rely on
    // the known kind.
    CheckParam(key, param);
    // The subscripts create the mode and the key if they are new, so a document can add both.
    Params[member][key] = std::move(param);
}

void Config::Serialize(const std::filesystem::path& file) const {
    BoxedMap root;
    for (const auto& [mode, table] : Params) {
        BoxedMap entries;
        for (const auto& [key, param] : table) entries.Append(key) = param.Serialize();
        root.Append(mode) = std::move(entries);
    }
    // With a single mode there is no other mode to change to, so the member is left out.
    if (Params.size() > 1) root[TransitionsMember] = Transitions;

    const std::string text = CorvoSerializier::JSONSerialize(root);
    // The failure text would overwrite a good document.
    if (text == CorvoSerializier::FailureText) {
        Log::Error("{} cannot be written as a document; {} is left as it was", ClassName(), file.string());
        return;
    }
    IO::WriteTextFile(file, text);
}

void Config::SaveTheFile() const {
    const std::filesystem::path file = App::Options().DataDir / fmt::format("{}.txt", ClassName());
    Log::Info("path: {}", file.string());
    Serialize(file);
}

}  // namespace game
