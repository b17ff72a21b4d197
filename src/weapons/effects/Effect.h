#pragma once

#include "core/Game.h"
#include "core/pool/IInitable.h"

namespace game {

/// A pooled one-shot effect.
class Effect : public Component, public IInitable {
public:
    void Init() override {}
    void DeInit() override {}
};

}  // namespace game
