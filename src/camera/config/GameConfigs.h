/*
 * Gives each camera configuration its name and its built-in defaults, on top of the loading,
 * saving and merging in Config. The name picks the document that is read, and BuildDefaults is a
 * private override reached through the base class. Classes derived from EditableConfig also get
 * the live editor; those derived from Config directly don't.
 */
#pragma once

#include "camera/config/Config.h"

// The configurations of the game's camera modes. Their defaults are only a fallback: the tuning is in data/Config.

namespace game {

class ThirdPersonConfig : public EditableConfig {
public:
    // Also the stem of the document's file name and the title of the editor window, so changing it
    // makes the class look for another document.
    const char* ClassName() const override { return "ThirdPersonConfig"; }

private:
    void BuildDefaults() override;
};

// Has the same built-in modes as ThirdPersonConfig but reads a document of its own, so the two can
// be tuned apart.
class ThirdPersonConfigBIG : public Config {
public:
    const char* ClassName() const override { return "ThirdPersonConfigBIG"; }

private:
    void BuildDefaults() override;
};

class CarConfig : public EditableConfig {
public:
    const char* ClassName() const override { return "CarConfig"; }

private:
    void BuildDefaults() override;
};

class FlyConfig : public Config {
public:
    const char* ClassName() const override { return "FlyConfig"; }

private:
    void BuildDefaults() override;
};

class DeadConfig : public Config {
public:
    const char* ClassName() const override { return "DeadConfig"; }

private:
    void BuildDefaults() override;
};

class EmptyConfig : public Config {
public:
    const char* ClassName() const override { return "EmptyConfig"; }

private:
    void BuildDefaults() override;
};

class CollisionConfig : public Config {
public:
    const char* ClassName() const override { return "CollisionConfig"; }

private:
    void BuildDefaults() override;
    // Refuses an entry by throwing; the text of the exception ends up in the log.
    void CheckParam(Name key, const Param& param) const override;
};

}  // namespace game
