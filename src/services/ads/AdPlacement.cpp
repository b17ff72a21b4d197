/*
 * Holds one full-screen advertisement at a time and turns what the library reports into a reward
 * heard at most once and a single end. Load empties the slot, and its answer comes back through
 * OnLoaded; Show gives the library a listener that logs each notice and passes it to a Showing
 * shared by that listener's copies. An exception from the library becomes the same failure notice,
 * so callers have one path to handle.
 */
#include "services/ads/AdPlacement.h"

#include "core/session/GameManager.h"

namespace game {
namespace {

using Kind = AdNotice::Kind;

// The names are indexed by the enumerator's value, so their order must follow AdKind.
std::string Describe(AdKind kind, const AdNotice& notice) {
    static constexpr const char* Names[] = {"Banner ad", "Interstitial ad", "Rewarded ad", "App open ad"};
    const std::string ad = Names[static_cast<int>(kind)];
    switch (notice.What) {
        case Kind::Loaded:
            return kind == AdKind::AppOpen ? "App Open ad loaded. Please background the app and return."
                                           : ad + " loaded.";
        case Kind::FailedToLoad:
            return ad + (notice.Message.empty() ? " failed to load." : " failed to load with error: " + notice.Message);
        case Kind::Opened: return ad + " opening.";
        case Kind::Impression: return ad + " recorded an impression.";
        case Kind::Click: return ad + " recorded a click.";
        case Kind::Paid:
            return fmt::format("{0} (currency: {1}, value: {2}", ad + " received a paid event.", notice.Message,
                               notice.Value);
        case Kind::EarnedReward: return ad + " granted its reward.";
        case Kind::FailedToShow: return ad + " failed to show with error: " + notice.Message;
        case Kind::Closed: return ad + " closed.";
    }
    return ad;
}

/// One showing. Each listener is emptied as it is called.
struct Showing {
    Listener<> Earned;
    Listener<AdsResult> Ended;
    AdsResult Result = AdsResult::Skipped;

    // A reward only records Finished; the end comes with Closed or FailedToShow. Reward then
    // Closed gives Finished, Closed alone gives Skipped, and a failure after the reward still
    // counts as Finished. exchange empties a listener before calling it, so a repeated notice does
    // not reach the caller twice.
    void Hear(Kind what) {
        if (what == Kind::EarnedReward) {
            Result = AdsResult::Finished;
            std::exchange(Earned, nullptr)();
        } else if (what == Kind::Closed || what == Kind::FailedToShow) {
            const bool failed = what == Kind::FailedToShow && Result != AdsResult::Finished;
            std::exchange(Ended, nullptr)(failed ? AdsResult::Failed : Result);
        }
    }
};

}  // namespace

void LogAdNotice(AdKind kind, const AdNotice& notice) {
    // A banner's or an app-open advertisement's failed load is only a debug line, as their other events are.
    const bool isFullScreen = kind == AdKind::Interstitial || kind == AdKind::Rewarded;
    const bool isFailure = notice.What == Kind::FailedToShow || (notice.What == Kind::FailedToLoad && isFullScreen);
    if (GameManager::ShowDebugs || isFailure) Log::Info("{}", Describe(kind, notice));
}

void AdPlacement::Load(IAdLibrary& library, const std::string& unit, Listener<> loaded) {
    Destroy();
    onLoaded = std::move(loaded);
    try {
        library.Load(kind, unit, {this, &AdPlacement::OnLoaded});
    } catch (const std::exception& error) {
        OnLoaded(nullptr, error.what());
    }
}

void AdPlacement::OnLoaded(FullScreenAd loaded, const std::string& error) {
    // Load has already emptied the slot, so an error, or a null advertisement without one, leaves
    // ad null and is logged as a failed load. The listener then stays until the next Load replaces
    // it.
    if (error.empty()) ad = std::move(loaded);
    LogAdNotice(kind, {ad ? Kind::Loaded : Kind::FailedToLoad, error});
    if (ad) std::exchange(onLoaded, nullptr)();
}

void AdPlacement::Show(Listener<> earned, Listener<AdsResult> ended) {
    const auto showing = std::make_shared<Showing>(Showing{std::move(earned), std::move(ended)});
    const AdListener listener(this, [adKind = kind, showing](const AdNotice& notice) {
        LogAdNotice(adKind, notice);
        showing->Hear(notice.What);
    });
    const FullScreenAd shown = ad;  // the listeners may load the next one meanwhile
    if (!shown) return listener({Kind::FailedToShow, "none is loaded"});
    try {
        shown->Show(listener);
    } catch (const std::exception& error) {
        // If the end was reported before the throw, Ended is already empty and this adds only a
        // log line.
        listener({Kind::FailedToShow, error.what()});
    }
}

}  // namespace game
