#include "app/driver/Driver.h"
#include "app/driver/Json.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"

namespace game::app {

std::string Driver::Look() const {
    return Json::Object({
        {"scene", Json::Text(engine::Scenes::ActiveName())},
        {"paused", Time::Scale() == 0 ? "true" : "false"},
        // TODO(player): position, health, stamina, vehicle, money, gems, level, stars

        // TODO(gui): texts, buttons

        {"exceptions", Json::Number(Callbacks::ExceptionCount())},
    });
}

}  // namespace game::app
