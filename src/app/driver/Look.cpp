#include "app/driver/Driver.h"
#include "app/driver/Json.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"

namespace game::app {

namespace {

std::string VisibleTexts() {
    std::vector<std::string> texts;
    for (const std::string& text : Gui::VisibleTexts()) texts.push_back(Json::Text(text));
    return Json::List(texts);
}

std::string VisibleButtons() {
    std::vector<std::string> names;
    for (const auto& button : Gui::VisibleButtons()) names.push_back(Json::Text(button.Object->Name));
    return Json::List(names);
}

}  // namespace

std::string Driver::Look() const {
    return Json::Object({
        {"scene", Json::Text(engine::Scenes::ActiveName())},
        {"paused", Time::Scale() == 0 ? "true" : "false"},
        // TODO(player): position, health, stamina, vehicle, money, gems, level, stars

        {"texts", VisibleTexts()},
        {"buttons", VisibleButtons()},
        {"exceptions", Json::Number(Callbacks::ExceptionCount())},
    });
}

}  // namespace game::app
