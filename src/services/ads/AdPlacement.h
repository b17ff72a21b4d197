#pragma once

#include "services/outside/AdLibrary.h"

namespace game {

/// Writes the debug line of one event, such as "Banner ad loaded.".
void LogAdNotice(AdKind kind, const AdNotice& notice);

/// One slot for a full-screen advertisement: empty, loading, loaded, showing, and empty again.
class AdPlacement : public Tracked {
public:
    explicit AdPlacement(AdKind adKind) : kind(adKind) {}

    /// Destroys the advertisement that it holds and asks for another; `loaded` hears when one has come.
    void Load(IAdLibrary& library, const std::string& unit, Listener<> loaded = nullptr);
    void Destroy() { ad.reset(); }
    bool IsHeld() const { return ad != nullptr; }
    bool CanShow() const { return ad && ad->CanShow(); }

    /// Whatever the library does, `earned` is called at most once, and `ended` exactly once: when the advertisement
    /// closes or cannot be shown.
    void Show(Listener<> earned, Listener<AdsResult> ended);

private:
    void OnLoaded(FullScreenAd loaded, const std::string& error);

    AdKind kind;
    FullScreenAd ad;
    Listener<> onLoaded;
};

}  // namespace game
