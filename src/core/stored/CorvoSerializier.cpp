/*
 * Turns a typed slot into compact JSON text and fills a typed slot back from such text. Writer
 * emits the text in one pass over a stack of open containers, notes where identity members might
 * go, and inserts them at the end for instances met more than once. Reader first parses the whole
 * text into a flat Document, then works off a stack of jobs, each pairing a node with the slot it
 * fills, under limits on depth and total work. Write turns a StoredValueError into FailureText,
 * while Read passes it on to its caller.
 */
#include "core/stored/CorvoSerializier.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "core/Game.h"
#include "core/stored/StoredText.h"

// A road graph nests thousands deep, so both directions work through a list of jobs instead of recursing.

namespace game {

namespace {

using namespace stored;
using Form = StoredType::Form;
using Node = Document::Node;

// The slots point into the container itself, so callers resize or append first and ask for them
// afterwards. A map's list alternates keys and values: pair i sits at 2 * i and 2 * i + 1.
std::vector<StoredSlot> ChildrenOf(StoredSlot container) {
    std::vector<StoredSlot> children;
    container.Type->Children(container.Address, children);
    return children;
}

/// A float passes through a decimal of 7 significant digits and 28 places, so that 0.1f is stored as 0.1.
double AsDecimal(double single) {
    // Negated so that NaN, for which the comparison is false, returns here as well, along with the
    // infinities and the largest float.
    if (!(std::abs(single) < std::numeric_limits<float>::max())) return single;
    // Below 1e-21 the limit of 28 places is the tighter one, and 1e-30 ends up as 0. Above it,
    // 0.1f is about 0.10000000149 as a double, prints as 1.000000e-01 and is parsed back as the
    // double 0.1.
    const std::string digits =
        std::abs(single) < 1e-21 ? fmt::format("{:.28f}", single) : fmt::format("{:.6e}", single);
    std::from_chars(digits.data(), digits.data() + digits.size(), single);
    return single;
}

// A whole number needs the ".0" to stay a real: RealText gives "3" for 3.0, which the parser would
// take for an int64_t. "1E+20" is already recognizable, and NaN and the infinities must remain
// bare words.
std::string NumberText(double value) {
    const std::string text = RealText(value);
    return std::isfinite(value) && text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

/// Takes one non-ASCII character off the front of a UTF-8 text.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits of the first byte give the length of the sequence. For C3 A9 that is 2,
    // so the code starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
    const size_t length = std::countl_one(lead);
    char32_t code = lead & (0xFFu >> length);
    size_t taken = 1;
    // Stops at the first byte that is no continuation, so a sequence cut short costs one
    // replacement character and leaves the character after it intact. At least the lead byte is
    // taken, which lets the loop in Quoted end.
    while (taken < std::min(length, text.size()) && (text[taken] & 0xC0) == 0x80)
        code = code << 6 | (text[taken++] & 0x3F);
    text.remove_prefix(taken);
    return length >= 2 && length <= 4 && taken == length && code <= 0x10FFFF ? code : ReplacementCharacter;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            const size_t escape = EscapedCharacters.find(text[0]);
            if (escape != std::string_view::npos) quoted += '\\';
            quoted += escape == std::string_view::npos ? text[0] : EscapeLetters[escape];
            text.remove_prefix(1);
        } else if (const uint32_t code = TakeCodePoint(text); code < 0x10000) {
            quoted += fmt::format("\\u{:04x}", code);
        } else {
            quoted += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
        }
    }
    return quoted + '"';
}

/// Member names are written as they are, but for the two characters that would end them early.
std::string MemberLabel(std::string_view name) {
    // Reader would take such a member for metadata instead of data, so the whole write fails
    // rather than losing the entry.
    if (IsReservedMember(name)) throw StoredValueError(fmt::format("The key {} is reserved", name));
    std::string label = "\"";
    for (const char letter : name) {
        if (letter == '"' || letter == '\\') label += '\\';
        label += letter;
    }
    return label + "\":";
}

/// The content of a string, or an enum's name.
std::string TextOf(StoredSlot slot) {
    const Scalar value = slot.Type->Get(slot.Address);
    return slot.Type->Kind == Form::Enum ? EnumText(*slot.Type, std::get<int64_t>(value))
                                         : std::get<std::string>(value);
}

std::string ScalarText(StoredSlot slot) {
    const Scalar value = slot.Type->Get(slot.Address);
    switch (slot.Type->Kind) {
        case Form::Bool: return std::get<bool>(value) ? "true" : "false";
        case Form::Integer: return std::to_string(std::get<int64_t>(value));
        case Form::Single: return NumberText(AsDecimal(std::get<double>(value)));
        case Form::Double: return NumberText(std::get<double>(value));
        default: return Quoted(TextOf(slot));
    }
}

// Good for a single Run, since the text, the patches and the instance numbers are not reset. The
// back of `open` is the innermost container, and its next entry is what gets written next.
class Writer {
public:
    std::string Run(StoredSlot root) {
        // The root names its type, which lets a reader that asks for a Boxed find out what to
        // make.
        WriteValue(root, true);
        while (!open.empty()) {
            Container& container = open.back();
            if (container.Next == container.Entries.size()) {
                Close();
            } else {
                // Moved out before the call, because WriteValue may add to `open` and so
                // invalidate `container`.
                const Entry entry = std::move(container.Entries[container.Next++]);
                text += entry.Prefix;
                WriteValue(entry.Value, false);
            }
        }
        return TextWithIds();
    }

private:
    static constexpr size_t NoInstance = -1;

    struct Entry {
        std::string Prefix;
        StoredSlot Value;
    };
    struct Container {
        std::vector<Entry> Entries;
        size_t Next = 0;
        std::string Suffix;  ///< what follows the entries, up to an object's closing brace
        bool EndsInBrace = false;
        size_t Instance = NoInstance;
    };
    /// What to insert if its instance turns out to be met again.
    struct Patch {
        size_t Position;
        size_t Instance;
        std::string Text;
    };

    void WriteValue(StoredSlot slot, bool namesType) {
        // Decides whether a record takes part in sharing: the root, a boxed one and one behind a
        // pointer do, one held by value does not. Lists and maps are tracked wherever they are
        // held.
        const bool isReferenced = namesType || slot.Type->Kind == Form::Box || slot.Type->Kind == Form::Pointer;
        if (slot.Type->Kind == Form::Box) {
            slot = static_cast<Boxed*>(slot.Address)->Slot();
            namesType = true;
        }
        if (slot.Address && slot.Type->Kind == Form::Pointer) {
            const StoredType& declared = slot.Type->Element();
            slot = slot.Type->Target(slot.Address);
            // A pointer to a base that really holds a subclass must say so, or the reader would
            // make an object of the declared type.
            namesType = namesType || slot.Type != &declared;
        }

        if (!slot.Address || slot.Type->Kind == Form::Null) {
            text += "null";
        } else if (slot.Type->IsScalar()) {
            text += namesType ? fmt::format(R"({{"$content":{},{}}})", ScalarText(slot), TypeLabel(slot))
                              : ScalarText(slot);
        } else if (slot.Type->Kind == Form::Record && !isReferenced) {
            Open(slot, namesType, NoInstance);
        } else if (const auto [known, isNew] = instances.try_emplace({slot.Address, slot.Type}, instances.size());
                   isNew) {
            // The instance got its number before its contents are written, so a cycle leading back
            // to it finds it known and ends in a "$ref".
            Open(slot, namesType, known->second);
        } else {
            shared.insert(known->second);
            text += fmt::format(R"({{"$ref":"{}"}})", known->second);
        }
    }

    static std::string TypeLabel(StoredSlot slot) { return fmt::format(R"("$type":{})", Quoted(slot.Type->Name)); }

    // Writes only the opening and stores the rest: Run writes the entries one at a time, and Close
    // adds the suffix once they are used up.
    void Open(StoredSlot slot, bool namesType, size_t instance) {
        const bool isMap = slot.Type->Kind == Form::Map;
        const bool hasTextKeys =
            isMap && (slot.Type->Key().Kind == Form::String || slot.Type->Key().Kind == Form::Enum);
        const bool isObject = slot.Type->Kind == Form::Record || hasTextKeys;
        Container& container = open.emplace_back();
        container.Entries = EntriesOf(slot, hasTextKeys);
        container.Instance = instance;
        container.EndsInBrace = isObject || namesType;
        if (isObject) {
            text += '{';
        } else {
            // A bare array has no room for an "$id". Should it prove to be shared, this patch
            // wraps it in an object, and the patch made in Close supplies the closing brace.
            if (!namesType) patches.push_back({text.size(), instance, R"({"$content":)"});
            text += namesType ? R"({"$content":[)" : "[";
            // Map entries written as pairs leave their brace open for the next prefix to close, so
            // the last one is closed here. An empty map has none to close.
            container.Suffix = isMap && !container.Entries.empty() ? "}]" : "]";
        }
        if (namesType) container.Suffix += (isObject && container.Entries.empty() ? "" : ",") + TypeLabel(slot);
    }

    static std::vector<Entry> EntriesOf(StoredSlot slot, bool hasTextKeys) {
        std::vector<Entry> entries;
        const auto separator = [&](const char* between) { return std::string(entries.empty() ? "" : between); };
        if (slot.Type->Kind == Form::Record) {
            for (const Field& field : FieldsOf(slot))
                entries.push_back({separator(",") + MemberLabel(field.Name), field.Slot});
        } else if (slot.Type->Kind == Form::List) {
            for (const StoredSlot& element : ChildrenOf(slot)) entries.push_back({separator(","), element});
        } else {
            const std::vector<StoredSlot> pairs = ChildrenOf(slot);
            for (size_t i = 0; i < pairs.size(); i += 2) {
                // With keys 1 and 2 the prefixes are {"Key":1,"Value": and },{"Key":2,"Value": so
                // that, with the suffix, the text becomes
                // [{"Key":1,"Value":a},{"Key":2,"Value":b}].
                entries.push_back({hasTextKeys
                                       ? separator(",") + MemberLabel(TextOf(pairs[i]))
                                       : separator("},") + fmt::format(R"({{"Key":{},"Value":)", ScalarText(pairs[i])),
                                   pairs[i + 1]});
            }
        }
        return entries;
    }

    void Close() {
        const Container& container = open.back();
        text += container.Suffix;
        if (container.Instance != NoInstance) {
            // Recorded after the suffix but before the closing brace, so the id lands inside the
            // object. The comma is left out when nothing stands between the braces.
            patches.push_back({text.size(), container.Instance,
                               fmt::format(R"({}"$id":"{}"{})", text.back() == '{' ? "" : ",", container.Instance,
                                           container.EndsInBrace ? "" : "}")});
        }
        if (container.EndsInBrace) text += '}';
        open.pop_back();
    }

    // Whether an instance is shared is known only after everything is written, hence the second
    // step. Positions refer to the unpatched text and rise because that text only grows, so a
    // single sweep is enough.
    std::string TextWithIds() const {
        std::string result;
        size_t copied = 0;
        for (const Patch& patch : patches) {
            if (!shared.contains(patch.Instance)) continue;
            result.append(text, copied, patch.Position - copied).append(patch.Text);
            copied = patch.Position;
        }
        return result.append(text, copied);
    }

    std::string text;
    std::vector<Container> open;
    std::vector<Patch> patches;  ///< by rising position
    // The type is part of the key because a record and its first member can have the same address.
    std::map<std::pair<const void*, const StoredType*>, size_t> instances;
    std::set<size_t> shared;
};

// Fills one target from one text. The maps and jobs hold pointers into `document`, whose nodes
// must therefore stay unchanged once parsed.
class Reader {
public:
    Reader(std::string_view text, ObjectArena* objectOwner)
        : document(text), owner(objectOwner), workLeft(MinimumWork + text.size() * WorkPerCharacter) {
        for (const Node& node : document.Nodes()) {
            // With duplicate ids the first node in the text wins, as emplace does not overwrite.
            if (const std::string* id = document.TextMember(node, IdMember)) nodesById.emplace(*id, &node);
        }
    }

    void Run(StoredSlot root) {
        jobs.push_back({&document.Nodes().front(), root, 0});
        while (!jobs.empty()) {
            // Copied out, because filling it may add to `jobs`. The last job added runs first,
            // which does no harm as a container is sized before its children are queued.
            const Job job = jobs.back();
            jobs.pop_back();
            depth = job.Depth;
            // Also ends a "$ref" that leads back into a value containing it, where each round goes
            // deeper.
            if (depth > MaximumDepth) throw StoredValueError("Stored text: values nest too deeply");
            if (const Node* node = Resolved(*job.From)) Fill(*node, job.To);
        }
    }

private:
    /// Values held inside each other are destroyed by recursion. Those behind a pointer are not, and start again from
    /// 0.
    static constexpr int MaximumDepth = 200;
    /// A "$ref" to something held by value makes a copy, and copies of copies could fill any memory.
    static constexpr size_t WorkPerCharacter = 16;
    static constexpr size_t MinimumWork = 100'000;

    struct Job {
        const Node* From;
        StoredSlot To;
        int Depth;
    };

    void Spend(size_t work) {
        // Compared before subtracting, since an unsigned counter would wrap around. A text of 1000
        // characters starts with 100'000 + 16'000 units.
        if (work > workLeft) throw StoredValueError("Stored text: too many copies of shared values");
        workLeft -= work;
    }

    const Node& Child(const Node& parent, size_t i) const { return document.Nodes()[parent.Children[i]]; }
    void Queue(const Node& from, StoredSlot to) { jobs.push_back({&from, to, depth + 1}); }

    /// The node itself, or the one it refers to; null when that is missing.
    const Node* Resolved(const Node& node) {
        Spend(1 + node.Children.size());
        const std::string* id = document.TextMember(node, RefMember);
        if (!id) return &node;
        const auto found = nodesById.find(*id);
        // A reference to an unknown id is no error: Run skips the job and the target keeps what it
        // had.
        return found == nodesById.end() ? nullptr : found->second;
    }

    const Node& ContentOf(const Node& node) {
        const Node* wrapped = document.Member(node, ContentMember);
        const Node& content = wrapped ? *wrapped : node;
        const auto* text = std::get_if<std::string>(&content.Value);
        // The length of a string counts too, so one long string reached through many references is
        // paid for each time.
        Spend(node.Children.size() + content.Children.size() + (text ? text->size() : 0));
        return content;
    }

    void Fill(const Node& node, StoredSlot slot) {
        // Pointers and boxes come before the unwrapping, because they need the "$type" that stands
        // beside "$content".
        if (slot.Type->Kind == Form::Pointer) return FillPointer(node, slot);
        if (slot.Type->Kind == Form::Box) return FillBox(node, *static_cast<Boxed*>(slot.Address));
        const Node& content = ContentOf(node);
        if (content.Kind == Node::Shape::Null) return;
        if (content.Kind == Node::Shape::Value) {
            ConvertScalar(content.Value, slot);
        } else if (slot.Type->Kind == Form::Map) {
            FillMap(content, slot);
        } else if (slot.Type->Kind == Form::List && content.Kind == Node::Shape::Array) {
            // Sized before the element slots are fetched, as resizing can move the elements.
            slot.Type->Resize(slot.Address, content.Children.size());
            const std::vector<StoredSlot> elements = ChildrenOf(slot);
            for (size_t i = 0; i < elements.size(); ++i) Queue(Child(content, i), elements[i]);
        } else if (slot.Type->Kind == Form::Record) {
            for (const Field& field : FieldsOf(slot)) {
                // Looked up by name, so members may come in any order, unknown ones are ignored
                // and a missing one leaves its field untouched.
                if (const Node* member = document.Member(content, field.Name)) Queue(*member, field.Slot);
            }
        }
    }

    // Replaces what the map held by default. Keys are all appended before any value slot is
    // fetched, since appending can move earlier pairs; the values are then queued by index.
    void FillMap(const Node& content, StoredSlot map) {
        map.Type->Resize(map.Address, 0);
        const Boxed keyBox = Boxed::DefaultOf(map.Type->Key());
        const StoredSlot key = keyBox.Slot();
        std::set<Scalar> keys;
        std::vector<const Node*> values;
        for (size_t i = 0; i < content.Children.size(); ++i) {
            const Node* value = ReadEntry(Child(content, i), content.Kind == Node::Shape::Object, key);
            // A repeated key is dropped together with its value, so the first one counts.
            if (!value || !keys.insert(key.Type->Get(key.Address)).second) continue;
            map.Type->AppendKey(map.Address, key.Address);
            values.push_back(value);
        }
        const std::vector<StoredSlot> pairs = ChildrenOf(map);
        for (size_t i = 0; i < values.size(); ++i) Queue(*values[i], pairs[2 * i + 1]);
    }

    /// Sets `key` and gives the entry's value; null for something that is no entry.
    const Node* ReadEntry(const Node& entry, bool isMember, StoredSlot key) {
        Spend(entry.Name.size() + entry.Children.size());
        // In object form the member's name is the key and the node itself the value. Reserved
        // members such as "$type" are no entries and are passed over.
        if (isMember) return !IsReservedMember(entry.Name) && ConvertScalar(entry.Name, key) ? &entry : nullptr;
        const Node* keyNode = document.Member(entry, "Key");
        if (!keyNode || keyNode->Kind != Node::Shape::Value || !ConvertScalar(ContentOf(*keyNode).Value, key))
            return nullptr;
        // A missing "Value" drops the entry, but an explicit null is a node and keeps the key with
        // a default value.
        return document.Member(entry, "Value");
    }

    /// The type that the node names, or `unnamed`; null when it is unknown or cannot be made.
    const StoredType* TypeOf(const Node& node, const StoredType* unnamed) {
        Spend(node.Children.size());
        const std::string* name = document.TextMember(node, TypeMember);
        const StoredType* type = name ? StoredType::Named(*name) : unnamed;
        return type && type->Create ? type : nullptr;
    }

    static const StoredType* PlainTypeOf(const Node& node) {
        if (node.Kind != Node::Shape::Value) return nullptr;
        // A bare scalar in a box takes the type the parser gave it: 5 becomes an int64_t and 5.0 a
        // double.
        return std::visit([]<class T>(const T&) { return &StoredTypeOf<T>(); }, node.Value);
    }

    void FillBox(const Node& node, Boxed& box) {
        const StoredType* type = TypeOf(node, PlainTypeOf(node));
        if (!type) return;
        const Boxed made = Boxed::DefaultOf(*type);
        if (type->IsScalar()) {
            const Node& content = ContentOf(node);
            // A failed conversion leaves the box as it was, instead of giving it a default value
            // of the named type.
            if (content.Kind != Node::Shape::Value || !ConvertScalar(content.Value, made.Slot())) return;
        } else {
            Fill(node, made.Slot());
        }
        // Members of a container are merely queued by now and are written through addresses inside
        // `made` later, so `box` has to hold that same object.
        box = made;
    }

    void FillPointer(const Node& node, StoredSlot pointer) {
        if (node.Kind == Node::Shape::Null || node.Kind == Node::Shape::Value) return;
        if (!owner) throw StoredValueError("Stored text: a value with pointers needs an ObjectArena");
        const StoredType& declared = pointer.Type->Element();
        // One object per node: further references to the node find it here and share it. It is
        // entered before its contents are read, which lets cycles close.
        StoredSlot& made = objects[&node];
        if (!made.Address) {
            const StoredType* type = TypeOf(node, &declared);
            if (!type) return;
            made = {owner->Make(*type), type};
            jobs.push_back({&node, made, 0});
        }
        StoredSlot object = made;
        // Climbs from the real type to the declared one, converting the address at each step since
        // a base may lie at an offset. If the declared type is not among the bases, the pointer is
        // left alone.
        while (object.Type != &declared && object.Type->Base)
            object = {object.Type->ToBase(object.Address), &object.Type->Base()};
        if (object.Type == &declared) pointer.Type->PointAt(pointer.Address, object.Address);
    }

    Document document;
    ObjectArena* owner;
    size_t workLeft;
    int depth = 0;
    std::vector<Job> jobs;
    std::map<std::string_view, const Node*> nodesById;
    std::map<const Node*, StoredSlot> objects;
};

}  // namespace

// A failure discards the text written so far, so callers get either a complete text or
// FailureText.
std::string CorvoSerializier::Write(StoredSlot value) {
    try {
        return Writer().Run(value);
    } catch (const StoredValueError& error) {
        Log::Info("{}", error.what());
        return std::string(FailureText);
    }
}

// The text is parsed in full before `target` is touched, but a limit exceeded later can throw with
// the target partly filled.
void CorvoSerializier::Read(std::string_view text, StoredSlot target, ObjectArena* owner) {
    Reader(text, owner).Run(target);
}

// No owner is passed on, so a text that describes an object behind a pointer throws.
Boxed CorvoSerializier::JSONDeserialize(std::string_view text) {
    return JSONDeserialize<Boxed>(text);
}

}  // namespace game
