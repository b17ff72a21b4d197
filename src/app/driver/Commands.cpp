// The text commands of `updraft-drive`.

#include <charconv>

#include "app/driver/Driver.h"
#include "app/driver/Json.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/Graphics.h"

namespace game::app {
namespace {

/// The words of one command, taken from the front.
class Words {
public:
    // Keeps only a view: the line must outlive this object. The remainder is kept trimmed at both
    // ends, so being empty means that no word is left.
    explicit Words(std::string_view line) : rest(Trimmed(line)) {}

    bool IsEmpty() const { return rest.empty(); }

    std::string Next() {
        // Without a blank the search gives npos, which min turns into the whole remainder.
        const std::size_t length = std::min(rest.find_first_of(Blanks), rest.size());
        return Take(length);
    }

    /// All that is left, spaces and all.
    std::string Rest() { return Take(rest.size()); }

    /// Takes a word from the back.
    std::string Last() {
        // The remainder has no blanks at its end, so the last blank stands right before the last
        // word. A lone word is refused, since something must be left in front of it.
        const std::size_t blank = rest.find_last_of(Blanks);
        if (blank == rest.npos) throw std::invalid_argument("an argument is missing");
        const std::string word(rest.substr(blank + 1));
        rest = Trimmed(rest.substr(0, blank));
        return word;
    }

    Vec2 Pair() {
        const float x = Number();
        return {x, Number()};
    }

    // Judges by the first character alone, so a name that starts with a digit, a dot or a minus
    // sign is taken for a number. False when nothing is left.
    bool NumberFollows() const { return rest.find_first_of("-.0123456789") == 0; }

    float Number() {
        const std::string word = Next();
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up, so 12m is refused. from_chars also reads inf and nan,
        // which the last test turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            throw std::invalid_argument('"' + word + "\" is not a number");
        }
        return value;
    }
    float Seconds() {
        // At 60 frames a second this makes 600 million frames, under the int limit of about 2147
        // million.
        constexpr float Longest = 1e7f;  // its frames can still be counted in an int
        const float seconds = Number();
        if (seconds < 0 || seconds > Longest) throw std::invalid_argument("the time is out of range");
        return seconds;
    }

    /// Called before acting, so that a mistyped command does nothing.
    void RequireEnd() const {
        if (!IsEmpty()) throw std::invalid_argument("too many arguments");
    }
    // The argument is read before this body runs, so the check for leftovers sees what follows it.
    // Wrapping the last argument in this makes the whole line valid before the driver is called.
    template <class T>
    T AsLast(T argument) const {
        RequireEnd();
        return argument;
    }

private:
    // The carriage return lets lines with Windows endings through.
    static constexpr std::string_view Blanks = " \t\r";

    static std::string_view Trimmed(std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
        // For a text with nothing but blanks npos + 1 wraps to 0, which gives an empty view.
        return text.substr(0, text.find_last_not_of(Blanks) + 1);
    }

    std::string Take(std::size_t length) {
        // Every word taken from the front passes here, so a missing argument is reported in one
        // place.
        if (rest.empty()) throw std::invalid_argument("an argument is missing");
        const std::string taken(rest.substr(0, length));
        rest = Trimmed(rest.substr(length));
        return taken;
    }

    std::string_view rest;
};

/// `Key::None` for a real key that the game has no use for: pressing it does nothing, as in a window.
Key KeyNamed(const std::string& name) {
    const Key key = Keys::FromName(name);
    if (key == Key::None && !IsKeyName(name)) throw std::invalid_argument("there is no key named \"" + name + '"');
    return key;
}

void UseKey(Driver& driver, Key key, const std::string& action) {
    if (action == "down") return driver.KeyDown(key);
    if (action == "up") return driver.KeyUp(key);
    if (action == "tap") return driver.TapKey(key);
    throw std::invalid_argument("expected down, up or tap");
}

TouchPhase PhaseNamed(const std::string& name) {
    if (name == "down") return TouchPhase::Began;
    if (name == "move") return TouchPhase::Held;
    if (name == "up") return TouchPhase::Ended;
    throw std::invalid_argument("expected down, move or up");
}

std::string Describe(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> entries;
    for (const auto& object : objects) {
        entries.push_back(
            Json::Object({{"name", Json::Text(object->Name)}, {"position", Json::Position(object->Position())}}));
    }
    return Json::List(entries);
}

}  // namespace

// Picks the command by its first word and reads the arguments in the order they are typed. Bad
// input throws before the driver acts; commands with nothing to tell return an empty string.
std::string Driver::Run(std::string_view line) {
    Words words(line);
    if (words.IsEmpty()) return {};
    const std::string command = words.Next();
    if (command == "wait") {
        Wait(words.AsLast(words.Seconds()));
    } else if (command == "key") {
        // The action comes off the back first, because the rest is the key's name and may contain
        // spaces.
        const std::string action = words.Last();
        UseKey(*this, KeyNamed(words.Rest()), action);
    } else if (command == "mouse") {
        MoveMouse(words.AsLast(words.Pair()));
    } else if (command == "touch") {
        // Number, phase and position are read in separate statements, since the arguments of one
        // call may be evaluated in any order.
        const int id = RoundToInt(words.Number());
        const TouchPhase phase = PhaseNamed(words.Next());
        Finger(id, phase, words.AsLast(words.Pair()));
    } else if (command == "click") {
        Click(words.Rest());
    } else if (command == "monkey") {
        const MonkeyRun run = Monkey(words.AsLast(words.Seconds()));
        Log::Info("The monkey played {:.2f} s, {:.2f} s of them in play", run.Seconds, run.SecondsInPlay);
    } else if (command == "start") {
        words.RequireEnd();
        Start();
    } else if (command == "go" && words.NumberFollows()) {
        // The braces matter: they guarantee that x, y and z are read from left to right, which
        // parentheses would not.
        Go(words.AsLast(Vec3{words.Number(), words.Number(), words.Number()}));
    } else if (command == "go") {
        Go(words.Rest());
    } else if (command == "look") {
        words.RequireEnd();
        return Look();
    } else if (command == "find") {
        return Describe(Find(words.Rest()));
    } else if (command == "shot") {
        const std::string file = words.Rest();
        if (!Graphics::Capture().SavePng(file)) throw std::runtime_error("the file cannot be written");
    } else {
        throw std::invalid_argument("there is no such command");
    }
    return {};
}

}  // namespace game::app
