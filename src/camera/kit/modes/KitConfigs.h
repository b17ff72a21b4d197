/*
 * Each class joins a type name to a table of defaults and adds no data of its own, so the modes
 * can work through `Config` alone and ask for values by key. A new kind of config needs both
 * overrides.
 */
#pragma once

#include "camera/config/Config.h"

// The configurations of the kit's camera modes. The demonstration's tuning is in data/Config.

namespace game::kit {

class RTSConfig : public Config {
public:
    const char* ClassName() const override { return "RTSConfig"; }

private:
    // Private here, yet a call through `Config` still reaches it: access is checked against the
    // class named in the call.
    void BuildDefaults() override;
};

class RPGConfig : public Config {
public:
    const char* ClassName() const override { return "RPGConfig"; }

private:
    void BuildDefaults() override;
};

class OrbitConfig : public Config {
public:
    const char* ClassName() const override { return "OrbitConfig"; }

private:
    void BuildDefaults() override;
};

class LookAtConfig : public Config {
public:
    const char* ClassName() const override { return "LookAtConfig"; }

private:
    void BuildDefaults() override;
};

class FPSConfig : public Config {
public:
    const char* ClassName() const override { return "FPSConfig"; }

private:
    void BuildDefaults() override;
};

class DebugConfig : public Config {
public:
    const char* ClassName() const override { return "DebugConfig"; }

private:
    void BuildDefaults() override;
};

}  // namespace game::kit
