/*
 * Gives the on-screen controls their shared parts: saving and loading a layout entry, testing
 * touches against a side or a rectangle, and choosing a finger to follow. Describe is the single
 * list of stored fields; SerializeJSON and DeserializeJSON run it in opposite directions, and it
 * ends in the subclass's DescribeOwn. Init has to come before DetectTouches, which reads the
 * processor stored there.
 */
#include "camera/kit/touch/BaseControl.h"

#include "camera/input/InputManager.h"
#include "engine/Engine.h"

namespace game::kit {

const Boxed& LayoutEntry::Required(const char* key) const {
    if (const Boxed* value = Values.Find(key)) return *value;
    throw std::invalid_argument(fmt::format("A control of the layout lacks \"{}\"", key));
}

void LayoutEntry::Optional(const char* key, bool& value) {
    if (!IsReading || Values.Contains(key)) Field(key, value);
}

void LayoutEntry::Optional(const char* key, ControlTexture& texture) {
    if (IsReading ? !Values.Contains(key) : !texture.Picture) return;
    Field(key, texture.Name);
    // A name that the scene doesn't know gives an empty texture, name included, so the next save
    // leaves the key out.
    if (IsReading) texture = BaseControl::FindTexture(texture.Name);
}

void BaseControl::Init(const TouchProcessor& processor) {
    touchProcessor = &processor;
    TouchIndex = NoTouch;
}

void BaseControl::Describe(LayoutEntry& entry) {
    // Field takes a reference, hence the local. On reading, the stored kind lands in it and is
    // dropped, as an object can't change its kind.
    ControlType type = Type();
    entry.Field("Type", type);
    entry.Field("PositionX", Position.x);
    entry.Field("PositionY", Position.y);
    entry.Field("SizeX", Size.x);
    entry.Field("SizeY", Size.y);
    entry.Field("PreserveTextureRatio", PreserveTextureRatio);
    entry.Field("Side", Side);
    entry.Field("InputGroup", DisableInputGroup);
    entry.Field("TouchIndex", TouchIndex);
    entry.Field("TouchIndexAux", TouchIndexAux);
    entry.Field("InputKey0", InputKey0);
    entry.Field("InputKey1", InputKey1);
    entry.Field("HideGUI", HideGUI);
    entry.Field("Priority", Priority);
    DescribeOwn(entry);
}

BoxedMap BaseControl::SerializeJSON() {
    LayoutEntry entry;
    Describe(entry);
    return entry.Values;
}

void BaseControl::DeserializeJSON(const BoxedMap& jsonDic) {
    LayoutEntry entry{jsonDic, true};
    Describe(entry);
    // The indices go straight into GetTouch, so only -1, 0 and 1 pass. The fields are already
    // assigned by now: a rejected entry leaves this control overwritten.
    for (const int index : {TouchIndex, TouchIndexAux}) {
        if (index < NoTouch || index >= FingerCount) {
            throw std::invalid_argument(fmt::format("A control of the layout follows finger {}", index));
        }
    }
}

ControlTexture BaseControl::FindTexture(const std::string& name) {
    const auto found = MobileResources->find(name);
    return found == MobileResources->end() ? ControlTexture() : ControlTexture{name, found->second};
}

bool BaseControl::IsSide(Vec2 pos) const {
    // On a screen 1000 pixels wide, x = 499 is left and x = 500 is right.
    return Side == ControlSide::Arbitrary || (pos.x < App::ScreenSize().x / 2) == (Side == ControlSide::Left);
}

bool BaseControl::ContainPoint(Vec2 point) const {
    return Area().Contains(Flipped(point));
}

Rect BaseControl::Area() const {
    return Rect::FromSize(Position * App::ScreenSize(), Size * App::ScreenSize());
}

Vec2 BaseControl::Flipped(Vec2 point) {
    return {point.x, App::ScreenSize().y - point.y};
}

const SimTouch* BaseControl::DetectTouches() {
    // Dropping a finger that is gone comes first, so that the loop can take another in the same
    // call.
    if (TouchIndex != NoTouch && !touchProcessor->GetTouch(TouchIndex).IsValid()) TouchIndex = NoTouch;
    // Every record, not only as many as are down: with the first finger lifted the second would never be taken.
    for (const SimTouch& touch : touchProcessor->GetTouches()) {
        // The side is asked of the start position, so a finger may cross the middle and still be
        // followed.
        if (TouchIndex == NoTouch && touch.IsValid() && IsSide(touch.StartPosition)) TouchIndex = touch.FingerId;
    }
    return TouchIndex == NoTouch ? nullptr : &touchProcessor->GetTouch(TouchIndex);
}

void BaseControl::OnTouchDown() {
    InputManager::Instance()->EnableInputGroup(DisableInputGroup, false);
}

void BaseControl::OnTouchUp() {
    InputManager::Instance()->EnableInputGroup(DisableInputGroup, true);
}

}  // namespace game::kit
