#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

enum class AdsResult { Failed, Skipped, Finished };

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };

/// What a library reports about one advertisement.
struct AdNotice {
    enum class Kind { Loaded, FailedToLoad, Opened, Impression, Click, Paid, EarnedReward, FailedToShow, Closed };
    Kind What;
    std::string Message;  ///< of a failure; the currency of a payment
    std::int64_t Value = 0;
};
using AdListener = Listener<const AdNotice&>;

/// A loaded full-screen advertisement. It can be shown once; dropping it destroys it.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(AdListener listener) = 0;
};
using FullScreenAd = std::shared_ptr<IFullScreenAd>;

/// Dropping it takes it off the screen for good.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void Hide() = 0;
};

struct BannerRequest {
    std::string Unit;
    BannerSize Size = BannerSize::Banner;
    BannerPosition Position = BannerPosition::Bottom;
    int Width = 0;  ///< of an adaptive banner
    std::string Keyword;
};

struct AdapterStatus {
    std::string Name;
    bool IsReady;
};

/// An advertising network. It answers on the main thread, at once or later.
class IAdLibrary {
public:
    /// The advertisement; or none, and the error if there was one.
    using LoadListener = Listener<FullScreenAd, const std::string&>;

    virtual ~IAdLibrary() = default;
    virtual void Initialize(Listener<const std::vector<AdapterStatus>&> done) = 0;
    virtual void SetMaxContentRating(const std::string& rating) = 0;
    virtual std::string TestUnit(AdKind kind) const = 0;
    virtual void Load(AdKind kind, const std::string& unit, LoadListener done) = 0;
    virtual std::unique_ptr<IBanner> LoadBanner(const BannerRequest& request, AdListener listener) = 0;
};

}  // namespace game
