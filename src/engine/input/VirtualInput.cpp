#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/gui/DevPanel.h"

namespace engine {
namespace {

bool HearsMouse(const KeyBinding& binding) {
    return Mouse::IsLocked() || (!binding.NeedsLock && !DevPanel::HasMouse());
}

/// Keys that have clicked a button, until they go up.
PerRun<std::vector<Key>> spentKeys;
/// Those of them that clicked a screen's button (`KeyBinding::ForScreens`), as the ">" of a dialog.
PerRun<std::vector<Key>> screensKeys;
/// Mouse buttons that went down while the cursor was free, until they go up. Such a press was the pointer's, on
/// whatever the screen showed, and stays the interface's when the cursor is locked before it goes up: a click that
/// ends a dialog, and the next one close behind it, are no punch once play resumes.
PerRun<std::vector<Key>> pointersPresses;

/// The longest pause, in real seconds, between letting go of a click and the next press of the same button for the
/// two to make a double-click, as desktops count one by default. A key tapped twice is counted alike.
constexpr double DoubleClickSeconds = 0.5;

/// When each key or mouse button last let go of a press that the screen had: a key that clicked a screen's button, or
/// a mouse press that was the pointer's. The second press of a double-click is aimed where the first was, and is the
/// screen's too when play has come back between the two: a player who double-clicks the ">" that ends a dialog does not
/// mean to punch the one he spoke to, nor one who taps Space twice on it to jump.
struct ScreensRelease {
    Key Button;
    double When;
};
PerRun<std::vector<ScreensRelease>> screensReleases;
/// The presses held as the second of a double-click: letting go of one that nothing clicked with begins no new
/// double-click, or quick presses in play would all stay the screen's, one after another.
PerRun<std::vector<Key>> secondPresses;

bool IsSpent(Key key) {
    return std::ranges::find(*spentKeys, key) != spentKeys->end();
}

bool WasPointers(Key key) {
    return std::ranges::find(*pointersPresses, key) != pointersPresses->end();
}

bool IsSecondPress(Key key) {
    return std::ranges::find(*secondPresses, key) != secondPresses->end();
}

bool ClickedOnScreens(Key key) {
    return std::ranges::find(*screensKeys, key) != screensKeys->end();
}

/// The keys of the screens' names whose controls are on, as Space while a dialog's ">" or the tutorial's words show:
/// they are the screen's, and play's names that share them (a jump under those words) do not hear them.
PerRun<std::vector<Key>> keysOfShownScreens;

bool IsShownScreensKey(Key key) {
    return std::ranges::find(*keysOfShownScreens, key) != keysOfShownScreens->end();
}

bool Counts(const KeyBinding& binding, Key key) {
    if (!Keys::IsHeld(key) || IsSpent(key)) return false;
    if (!binding.ForScreens && IsShownScreensKey(key)) return false;
    if (!Keys::IsMouseButton(key)) return binding.ForScreens || !IsSecondPress(key);
    return HearsMouse(binding) && !(binding.NeedsLock && WasPointers(key));
}

bool EndsADoubleClick(Key key) {
    const auto release = std::ranges::find(*screensReleases, key, &ScreensRelease::Button);
    return release != screensReleases->end() && Time::PreciseReal() - release->When <= DoubleClickSeconds;
}

void TakeNoteOfLettingGo() {
    std::vector<Key> letGo;
    for (const std::vector<Key>* held : {&*spentKeys, &*pointersPresses, &*secondPresses}) {
        for (const Key key : *held) {
            if (!Keys::IsHeld(key) && std::ranges::find(letGo, key) == letGo.end()) letGo.push_back(key);
        }
    }
    for (const Key key : letGo) {
        const bool clicked = ClickedOnScreens(key), second = IsSecondPress(key), pointers = WasPointers(key);
        for (std::vector<Key>* held : {&*spentKeys, &*screensKeys, &*pointersPresses, &*secondPresses}) {
            std::erase(*held, key);
        }
        std::erase_if(*screensReleases, [&](const ScreensRelease& release) { return release.Button == key; });
        if (clicked || (pointers && !second)) screensReleases->push_back({key, Time::PreciseReal()});
    }
}

void TakeNoteOfScreensPresses() {
    TakeNoteOfLettingGo();
    for (const Key key : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle}) {
        if (!Keys::WentDown(key)) continue;
        if (!Mouse::IsLocked()) {
            pointersPresses->push_back(key);
        } else if (EndsADoubleClick(key)) {
            pointersPresses->push_back(key);
            secondPresses->push_back(key);
        }
    }
    for (const ScreensRelease& release : *screensReleases) {
        const Key key = release.Button;
        if (!Keys::IsMouseButton(key) && Keys::WentDown(key) && EndsADoubleClick(key)) secondPresses->push_back(key);
    }
}

/// A frame that lasted longer lets a key travel no further than the game's longest frame moves the world.
constexpr float LongestTravel = 0.2f;  // seconds

/// Where keys that want `wanted` have moved an axis from `from` in `seconds`.
float Travel(float from, float wanted, const KeyTravel& keys, float seconds) {
    const auto outward = [&](float at, float time) {
        const float step = keys.RiseSeconds > 0 ? time / keys.RiseSeconds : 1;
        return at + Sign(wanted) * std::min(std::abs(wanted) - std::abs(at), step);
    };
    if (wanted != 0 && from * wanted >= 0 && std::abs(wanted) >= std::abs(from)) return outward(from, seconds);
    // Back toward 0: to a smaller value on the same side, or through 0 and on to the other side with the time left.
    const float back = keys.FallSeconds > 0 ? seconds / keys.FallSeconds : std::abs(from);
    if (from * wanted > 0) return Sign(from) * std::max(std::abs(wanted), std::abs(from) - back);
    if (back < std::abs(from)) return from - Sign(from) * back;
    if (wanted == 0) return 0;
    return outward(0, seconds - (keys.FallSeconds > 0 ? std::abs(from) * keys.FallSeconds : 0));
}

/// Where they stand on the whole over those `seconds`, from the middles of equal parts of them: near enough, also for a
/// frame in which they reach the end or 0.
float MeanTravel(float from, float wanted, const KeyTravel& keys, float seconds) {
    constexpr int Parts = 16;
    float sum = 0;
    for (int part = 0; part < Parts; ++part) {
        sum += Travel(from, wanted, keys, seconds * (static_cast<float>(part) + 0.5f) / Parts);
    }
    return sum / Parts;
}

float ValueOf(const KeyBinding& binding) {
    const MouseMotion motion = binding.Motion;
    if (motion == MouseMotion::Wheel) return Mouse::Wheel();
    if (motion == MouseMotion::None || !HearsMouse(binding)) return 0;
    const Vec2 share = Mouse::Delta() / std::max(App::ScreenSize().x, App::ScreenSize().y);
    return motion == MouseMotion::X ? share.x : share.y;
}

/// All that is known of one name.
struct Channel {
    std::vector<const VirtualControl*> Controls;
    std::vector<const KeyBinding*> Bindings;

    /// Where the keys have moved the axis, for a control that asks them to travel.
    float Travelled = 0;
    /// Where they stood on the whole over this frame's travel: the axis's value in this frame. The physics steps that
    /// use it stand for as much time, so that a tap turns a car as far at any frame rate. Where the travel ended, each
    /// frame's move counted for all of the steps after it: a tap of a fifth of a second turned a car a seventh further
    /// at 20 frames a second than at 60, and four fifths further at 5.
    float Mean = 0;
    bool PressedOnScreen = false;
    bool PressedByKey = false;
    bool Held = false;
    bool SeenByStep = false;
    int DownFrame = -1;
    int DownStep = -1;
    int UpFrame = -1;

    bool Works(const KeyBinding& binding) const { return !binding.NeedsControl || !Controls.empty(); }

    float OnScreenValue() const {
        const auto moved =
            std::find_if(Controls.rbegin(), Controls.rend(), [](auto* control) { return control->Value() != 0; });
        return moved == Controls.rend() ? 0 : (*moved)->Value();
    }

    const KeyTravel* KeysTravel() const {
        return Controls.empty() || Controls.back()->Keys().IsInstant() ? nullptr : &Controls.back()->Keys();
    }

    static float KeysOf(const KeyBinding& binding) {
        return static_cast<float>(Counts(binding, binding.Positive)) -
               static_cast<float>(Counts(binding, binding.Negative));
    }

    float BoundValue() const {
        const bool travels = KeysTravel() != nullptr;
        if (travels && Mean != 0) return Mean;
        for (const KeyBinding* binding : Bindings) {
            if (!Works(*binding)) continue;
            const float value = (travels ? 0 : KeysOf(*binding)) + ValueOf(*binding) * binding->Scale;
            if (value != 0) return value;
        }
        return 0;
    }

    void MoveKeys() {
        const KeyTravel* keys = KeysTravel();
        if (!keys) {
            Travelled = Mean = 0;
            return;
        }
        const float wanted = WantedByKeys(), seconds = std::min(Time::RealDelta(), LongestTravel);
        Mean = MeanTravel(Travelled, wanted, *keys, seconds);
        Travelled = Travel(Travelled, wanted, *keys, seconds);
    }

    float WantedByKeys() const {
        for (const KeyBinding* binding : Bindings) {
            if (!Works(*binding)) continue;
            if (const float keys = KeysOf(*binding); keys != 0) return keys;
        }
        return 0;
    }

    void BeginPress() {
        Held = true;
        SeenByStep = false;
        DownFrame = Time::FrameCount();
        DownStep = Time::StepCount() + 1;
    }

    /// A key that was down before its button appeared holds that button, but is not a new press of it.
    void ReadKeys() {
        PressedByKey = false;
        for (const KeyBinding* binding : Bindings) {
            if (!Works(*binding) || !Counts(*binding, binding->Positive)) continue;
            PressedByKey = Held = true;
            if (Keys::WentDown(binding->Positive)) BeginPress();
        }
    }

    void BeginFrame() {
        ReadKeys();
        MoveKeys();
        const bool lastedLongEnough = SeenByStep || (Time::Scale() == 0 && Time::FrameCount() > DownFrame);
        if (!Held || PressedOnScreen || PressedByKey || !lastedLongEnough) return;
        Held = false;
        UpFrame = Time::FrameCount();
    }
};

/// The channels lie side by side, in the order in which their names were first used, for the walks of every frame
/// and step; the rules read them by name many times a frame, through a hash of the name.
struct Channels {
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::deque<Channel> All;
    std::unordered_map<std::string, Channel*, NameHash, std::equal_to<>> ByName;
};

PerRun<Channels> channels;

Channel& ChannelOf(std::string_view name) {
    if (const auto found = channels->ByName.find(name); found != channels->ByName.end()) return *found->second;
    Channel& made = channels->All.emplace_back();
    channels->ByName.emplace(std::string(name), &made);
    return made;
}

}  // namespace

void VirtualControl::Register(std::string_view controlName, KeyTravel keysTravel) {
    Unregister();
    name = controlName;
    keys = keysTravel;
    if (!name.empty()) ChannelOf(name).Controls.push_back(this);
}

void VirtualControl::Unregister() {
    if (!name.empty() && channels.IfMade()) std::erase(ChannelOf(name).Controls, this);
    name.clear();
    value = 0;
}

void VirtualInput::SetBindings(std::span<const KeyBinding> bindings) {
    for (Channel& channel : channels->All) channel.Bindings.clear();
    for (const KeyBinding& binding : bindings) ChannelOf(binding.Name).Bindings.push_back(&binding);
}

float VirtualInput::Axis(std::string_view name) {
    const Channel& channel = ChannelOf(name);
    const float onScreen = channel.OnScreenValue();
    return onScreen != 0 ? onScreen : channel.BoundValue();
}

float VirtualInput::OnScreenAxis(std::string_view name) {
    return ChannelOf(name).OnScreenValue();
}
bool VirtualInput::HasControl(std::string_view name) {
    return !ChannelOf(name).Controls.empty();
}
bool VirtualInput::Button(std::string_view name) {
    return ChannelOf(name).Held;
}
bool VirtualInput::ButtonUp(std::string_view name) {
    return ChannelOf(name).UpFrame == Time::FrameCount();
}

bool VirtualInput::ButtonDown(std::string_view name) {
    const Channel& channel = ChannelOf(name);
    if (Time::InPhysicsStep()) return channel.Held && channel.DownStep == Time::StepCount();
    return channel.DownFrame == Time::FrameCount();
}

void VirtualInput::Press(std::string_view name) {
    Channel& channel = ChannelOf(name);
    if (!std::exchange(channel.PressedOnScreen, true)) channel.BeginPress();
}

void VirtualInput::Release(std::string_view name) {
    ChannelOf(name).PressedOnScreen = false;
}

void VirtualInput::SpendKeys(std::string_view name) {
    for (const KeyBinding* binding : ChannelOf(name).Bindings) {
        for (const Key key : {binding->Positive, binding->Negative}) {
            if (key == Key::None || !Keys::IsHeld(key)) continue;
            if (!IsSpent(key)) spentKeys->push_back(key);
            if (binding->ForScreens && !ClickedOnScreens(key)) screensKeys->push_back(key);
        }
    }
}

void VirtualInput::BeginFrame() {
    TakeNoteOfScreensPresses();
    keysOfShownScreens->clear();
    for (const Channel& channel : channels->All) {
        if (channel.Controls.empty()) continue;
        for (const KeyBinding* binding : channel.Bindings) {
            if (binding->ForScreens && binding->Positive != Key::None) keysOfShownScreens->push_back(binding->Positive);
        }
    }
    for (Channel& channel : channels->All) channel.BeginFrame();
}

void VirtualInput::EndStep() {
    for (Channel& channel : channels->All) channel.SeenByStep = Time::FrameCount() > channel.DownFrame;
}

}  // namespace engine
