/*
 * Provides desktop versions of the outside services, which answer inside the call itself; only an
 * advertisement takes time, ending when its placeholder panel closes. Analytics and statistics
 * become lines in a log through Record, native preferences go to Prefs, and consent, review and
 * network give fixed answers. UseLocalProviders installs them all in Outside.
 */
#include "services/outside/LocalProviders.h"

#include <fstream>

#include "core/util/EnumNames.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "services/outside/Outside.h"
#include "services/outside/PlaceholderAd.h"

namespace game {
namespace {

/// Appends to services.log, which makes way for a new one when it is full. A line that cannot be written is dropped.
void Record(const std::string& line) {
    // Checked before a line is added, so the file can pass this size by its last line.
    constexpr std::uintmax_t FullBytes = 64 * 1024;
    const std::filesystem::path& folder = App::Options().DataDir;
    // Without a data folder nothing is recorded.
    if (folder.empty()) return;
    const std::filesystem::path log = folder / "services.log";
    std::error_code error;
    // For a missing file file_size returns the largest possible number and sets the error, so the
    // size alone would look full. The error is read after the call has set it.
    if (std::filesystem::file_size(log, error) >= FullBytes && !error) {
        // Replaces an earlier services.old.log, so at most two logs exist.
        std::filesystem::rename(log, folder / "services.old.log", error);
    }
    // The stream is a temporary: it closes at the end of the statement, which writes the line out.
    std::ofstream(log, std::ios::app) << Clock::Format(Clock::Now(), "%F %T ") << line << '\n';
}

// One showing of the placeholder panel. CanShow knows only whether this advertisement was used;
// whether the panel is there and free is checked in Show.
class LocalAd : public IFullScreenAd {
public:
    explicit LocalAd(AdKind kind) : isRewarded(kind == AdKind::Rewarded) {}

    bool CanShow() const override { return !wasShown; }
    void Show(AdListener listener) override {
        const Ref<PlaceholderAd> panel = PlaceholderAd::Instance;
        // A refusal because the panel is missing or busy leaves wasShown unset, so the same
        // advertisement can be tried again.
        if (wasShown || !panel || panel->IsShowing()) return listener({AdNotice::Kind::FailedToShow, "not ready"});
        // Set before the panel opens, because the panel calls the listener at once and CanShow
        // must already say no by then.
        wasShown = true;
        panel->Show(isRewarded, std::move(listener));
    }

private:
    bool isRewarded;
    bool wasShown = false;
};

class LocalAds : public IAdLibrary {
public:
    void Initialize(Listener<const std::vector<AdapterStatus>&> done) override { done({{"Placeholder", true}}); }
    void SetMaxContentRating(const std::string&) override {}
    std::string TestUnit(AdKind kind) const override { return "test-" + EnumName(kind); }

    void Load(AdKind kind, const std::string&, LoadListener done) override {
        // No advertisement plus an error text means failure; the other kinds get an advertisement
        // and an empty text.
        if (kind == AdKind::AppOpen) return done(nullptr, NothingToOffer);
        done(std::make_shared<LocalAd>(kind), "");
    }

    std::unique_ptr<IBanner> LoadBanner(const BannerRequest&, AdListener listener) override {
        // The listener hears of the failure before the caller has the returned null pointer.
        listener({AdNotice::Kind::FailedToLoad, NothingToOffer});
        return nullptr;
    }

private:
    static constexpr const char* NothingToOffer = "there is none of this kind";
};

// Reports success at each step, so ConsentManager's whole chain of callbacks finishes inside its
// call to Update.
class LocalConsent : public IConsentLibrary {
public:
    void Update(bool, Completion done) override { done(""); }
    void ShowFormIfRequired(Completion dismissed) override { dismissed(""); }
    bool CanRequestAds() const override { return true; }
};

class LocalReview : public IReviewLibrary {
public:
    // The error text makes InApp_Review stop after the request, so LaunchFlow is not reached from
    // there.
    void RequestFlow(Completion done) override { done("ReviewNotAvailable"); }
    void LaunchFlow(Completion done) override { RequestFlow(done); }
};

class LocalAnalytics : public IAnalyticsLibrary {
public:
    void Initialize() override {}
    void CheckDependencies(Listener<bool> available) override { available(true); }
    void LogEvent(const std::string& name) override { Record("event " + name); }
    void LogProgression(ProgressionStatus status, const std::string& text) override {
        Record(fmt::format("progression {} {}", EnumName(status), text));
    }
    void SendHit(const std::string& category, const std::string& action, const std::string& label, int value) override {
        Record(fmt::format("hit {} {} {} {}", category, action, label, value));
    }
};

class LocalNetwork : public INetwork {
public:
    bool IsReachable() const override { return true; }
    // The optional already holds 0, so the answer is in as soon as the ping is sent.
    Ping SendPing(const std::string&) override { return std::make_shared<std::optional<int>>(0); }
};

class LocalBridge : public INativeBridge {
public:
    Value Call(Target target, const std::string& method, const std::vector<Value>& arguments) override {
        if (target == Target::Preferences) return CallPreferences(method, arguments);
        if (target == Target::Statistics) RecordStatistic(method, arguments);
        return {};  // the desktop itself notices a window that stops answering, so there is no watchdog
    }

    std::string DeviceModel() const override { return "Desktop"; }

private:
    static void RecordStatistic(std::string line, const std::vector<Value>& arguments) {
        for (const Value& argument : arguments) {
            // Only texts and whole numbers are written: "level" with "forest", 3 and 0.5f is
            // recorded as "statistics level forest 3".
            if (const auto* text = std::get_if<std::string>(&argument)) line += ' ' + *text;
            if (const int* number = std::get_if<int>(&argument)) line += ' ' + std::to_string(*number);
        }
        Record("statistics " + line);
    }

    /// The values share the player's store, under a prefix of their own.
    static Value CallPreferences(const std::string& method, const std::vector<Value>& arguments) {
        // Keeps these keys apart from the game's own: "level" is stored as "native_level".
        const std::string prefix = "native_";
        if (method == "apply") Prefs::Save();
        if (method == "clear") Prefs::DeleteAll(prefix);
        // Calls without arguments, such as a plain "apply" or "clear", end here; for the rest the
        // first argument must be the key as a string.
        if (arguments.empty()) return {};

        const std::string key = prefix + std::get<std::string>(arguments[0]);
        if (method == "contains") return Prefs::HasKey(key);
        // The second argument is the default for a get and the value for a put. Leaving it out or
        // passing another type throws, since at and std::get both check; an int given to
        // "getFloat" is not converted.
        if (method == "getString") return Prefs::GetString(key, std::get<std::string>(arguments.at(1)));
        if (method == "getInt") return Prefs::GetInt(key, std::get<int>(arguments.at(1)));
        if (method == "getFloat") return Prefs::GetFloat(key, std::get<float>(arguments.at(1)));
        if (method == "putString") Prefs::SetString(key, std::get<std::string>(arguments.at(1)));
        if (method == "putInt") Prefs::SetInt(key, std::get<int>(arguments.at(1)));
        if (method == "putFloat") Prefs::SetFloat(key, std::get<float>(arguments.at(1)));
        if (method == "remove") Prefs::DeleteKey(key);
        // Puts, removals and unknown methods answer with an empty value.
        return {};
    }
};

}  // namespace

void UseLocalProviders(Outside& outside) {
    outside.Ads = std::make_shared<LocalAds>();
    // A separate object from Ads, so either network can be replaced without touching the other.
    outside.FallbackAds = std::make_shared<LocalAds>();
    outside.Consent = std::make_shared<LocalConsent>();
    outside.Review = std::make_shared<LocalReview>();
    outside.Analytics = std::make_shared<LocalAnalytics>();
    outside.Network = std::make_shared<LocalNetwork>();
    outside.Native = std::make_shared<LocalBridge>();
}

}  // namespace game
