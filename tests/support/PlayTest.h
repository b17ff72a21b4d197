#pragma once

#include "app/driver/Driver.h"
#include "support/EngineTest.h"

namespace testing {

/// The whole game, just launched on a new profile. `driver->Start()` leads to the open world.
class PlayTest : public RunTest {
protected:
    PlayTest() { driver.emplace(DefaultOptions()); }

    /// Quits as closing the window does, and launches again on the same data folder.
    void Restart() { Restart(DefaultOptions()); }
    void Restart(engine::EngineOptions options) {
        driver.reset();
        ExpectExceptions(0);
        driver.emplace(std::move(options));
    }

    std::optional<game::app::Driver> driver;
};

}  // namespace testing
