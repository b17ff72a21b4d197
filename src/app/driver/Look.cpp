/*
 * Describes what a player could know at this moment as a single line of JSON. Look gathers the
 * hero, the scene, the progress and what the interface shows, and hands them to Json::Object as
 * finished values. Whatever is not there, such as a hero in the menu, comes out as null or 0, so
 * the fields stay the same in every scene.
 */
#include "app/driver/Driver.h"
#include "app/driver/Json.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game::app {

namespace {

std::string Value(PlayerInfoType type) {
    return PlayerInfoManager::Instance ? Json::Number(PlayerInfoManager::Instance->GetInfoValue(type)) : "null";
}

std::string VisibleTexts() {
    std::vector<std::string> texts;
    for (const std::string& text : Gui::VisibleTexts()) texts.push_back(Json::Text(text));
    return Json::List(texts);
}

// Gives the objects' names and not their captions. FindButton tries names first, so these can be
// handed to Click.
std::string VisibleButtons() {
    std::vector<std::string> names;
    for (const auto& button : Gui::VisibleButtons()) names.push_back(Json::Text(button.Object->Name));
    return Json::List(names);
}

}  // namespace

std::string Driver::Look() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> hero = interactions ? interactions->Player() : nullptr;
    // In a vehicle the hero hangs below it, so his parent is taken for the vehicle.
    const Ref<SceneObject> vehicle = hero && interactions->inVehicle ? hero->Object().Parent() : nullptr;
    return Json::Object({
        {"scene", Json::Text(engine::Scenes::ActiveName())},
        {"paused", Time::Scale() == 0 ? "true" : "false"},
        {"position", hero ? Json::Position(interactions->GetPlayerPosition()) : "null"},
        {"health", hero ? Json::Number(hero->Health.Current) : "null"},
        {"stamina", hero ? Json::Number(hero->stats.stamina.Current) : "null"},
        {"vehicle", vehicle ? Json::Text(vehicle->Name) : "null"},
        {"money", Value(PlayerInfoType::Money)},
        {"gems", Value(PlayerInfoType::Gems)},
        {"level", Value(PlayerInfoType::LvL)},
        {"stars", Json::Number(hero ? FactionsManager::Instance().Stars() : 0)},
        {"texts", VisibleTexts()},
        {"buttons", VisibleButtons()},
        {"exceptions", Json::Number(Callbacks::ExceptionCount())},
    });
}

}  // namespace game::app
