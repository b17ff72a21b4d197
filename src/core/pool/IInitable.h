#pragma once

namespace game {

/// A component on the top object of a pooled copy that resets itself for each use.
class IInitable {
public:
    /// The copy was handed out and is on.
    virtual void Init() = 0;
    /// The copy was given back and is off.
    virtual void DeInit() = 0;

protected:
    ~IInitable() = default;
};

}  // namespace game
