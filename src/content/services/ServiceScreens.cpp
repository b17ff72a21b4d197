/*
 * Assembles the privacy screen, the menu's rewards and two test scenes by creating service
 * components, handing them the scene objects they work on and binding buttons to their methods.
 * AddMenuRewards drives most of the helpers, which hang buttons on a shared list or overlays on
 * the canvas. Click handlers hold references to components, so a component has to live as long as
 * the buttons that call it. Entries that depend on an Outside::Setting link are left out when that
 * setting is empty.
 */
#include "content/screens/CommonScreens.h"
#include "content/screens/Ui.h"
#include "content/services/PlatformServices.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/ads/Promotions.h"
#include "services/ads/ScreenAds.h"
#include "services/ads/TestScreens.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/connectivity/Connectivity.h"
#include "services/consent/Consent.h"
#include "services/offers/FreeMoneyManager.h"
#include "ui/menu/UIMenu.h"

namespace game::content {
namespace {

// Adjacent literals are joined with nothing between them, so the space that ends the second line
// of the paragraph is needed. The text makes claims about what is stored and sent, so it has to
// change together with that behaviour.
constexpr const char* PrivacyText =
    "Updraft sends nothing off this machine.\n\n"
    "Your progress and settings are saved in the game's data folder. So is a short log of what you play "
    "(services.log), which stays on this machine; you may delete it at any time.\n\n"
    "The advertisements are placeholders: nobody is paid for them and nobody learns that you saw them.";

// Returns the button so that a caller can hand its object to a component, as AddFreeMoney does
// with MoneyButton.
Button& AddAction(SceneObject& list, std::string label, std::string_view icon, std::function<void()> action) {
    Button& button = Ui::TextButton(list, std::move(label), Ui::Sized(600), Ui::Tone::Plain, icon);
    Ui::OnClick(button, std::move(action));
    return button;
}

void Backdrop(SceneObject& canvas) {
    Ui::Box(canvas, "Backdrop", Ui::Fill(), Theme::Raised, 0).BottomTint = Theme::Muted.Shaded(0.4f);
}

// Each call adds a manager of its own to the list object, so the cash and gem versions keep
// separate ByGems flags and buttons. The handler captures the component itself, not the local
// name, and stays valid after this returns.
void AddFreeMoney(SceneObject& list, const char* label, bool gems) {
    auto& manager = list.Add<FreeMoneyManagerImproved>();
    manager.ByGems = gems;
    manager.MoneyButton = AddAction(list, label, gems ? "gem" : "coin", [&manager] { manager.ButtonClick(); }).Object();
}

void AddSocialBonus(SceneObject& list) {
    auto& follow = list.Add<FollowUs>();
    // The label starts empty because its text belongs to FollowUs, which receives it here as
    // bonusText.
    follow.bonusText = Ui::Label(list, "", Ui::Sized(600, 56), Ui::Heading);
    SceneObject& pages = Ui::Row(list, "Pages", Ui::Sized(600));
    Ui::OnClick(Ui::TextButton(pages, "News", Ui::Flexible(), Ui::Tone::Plain, "info"),
                [&follow] { follow.Follow(1); });
    Ui::OnClick(Ui::TextButton(pages, "Videos", Ui::Flexible(), Ui::Tone::Plain, "video"),
                [&follow] { follow.Follow(2); });
}

void AddOtherGames(SceneObject& list) {
    SceneObject& row = Ui::Row(list, "OtherGames", Ui::Sized(600));
    auto& games = row.Add<CrossPromotion>();
    // Games are numbered from 1 up to and including GameCount. Gaps keep their numbers: if only
    // game 2 has a link, the single button reads "Game 2". The number is captured by value because
    // the loop variable is gone by the time of a click.
    for (int game = 1; game <= CrossPromotion::GameCount; ++game) {
        if (CrossPromotion::LinkOf(game).empty()) continue;
        Ui::OnClick(Ui::TextButton(row, fmt::format("Game {}", game), Ui::Flexible()),
                    [&games, game] { games.OpenGame(game); });
    }
    // With no links at all the row has no buttons, and turning it off keeps an empty strip out of
    // the list.
    row.SetOn(row.ChildCount() > 0);
}

// Builds two things from one link: a full cover on the canvas, and a row in the list with one
// button that opens the cover and an icon that carries the link itself.
void AddPromotion(SceneObject& canvas, SceneObject& list, const std::string& link) {
    SceneObject& cover = Ui::Cover(Ui::Element(canvas, "Promotions"), "Promotion", Theme::Panel).Object();
    auto& promo = cover.Add<CustomPromo>();
    auto& panel = cover.Add<ExternalLinkFullscreen>();
    promo.Url = panel.ExternalLink = link;
    Ui::Label(cover, "FROM THE MAKERS OF UPDRAFT", Ui::TopStrip(100, 160), Ui::Title);

    SceneObject& picture = Ui::Picture(cover, "Picture", Ui::Sized(320, 320), nullptr).Object();
    auto& banner = picture.Add<OfflineAdsBanner>();
    // Both orientations share one picture, so the orientation chosen on the next line does not
    // change what is shown.
    banner.Land = banner.Port = Icon("gift");
    banner.SetOrientation(ScreenOrientation::LandscapeLeft);
    Ui::OnClick(Ui::TextButton(cover, "Take a look", Ui::At(Anchor::Bottom, {0, 160}, {480, 92}), Ui::Tone::Primary),
                [&panel] { panel.Click(); });
    Button& close = Ui::IconButton(cover, "Close", "close", Ui::At(Anchor::TopRight, Vec2(-Theme::Margin), {92, 92}));
    panel.CloseButton = close.Object();
    Ui::OnClick(close, [&panel] { panel.CloseButtonClick(); });

    SceneObject& row = Ui::Row(list, "Promotion", Ui::Sized(600));
    Ui::OnClick(Ui::TextButton(row, "What's next", Ui::Flexible()), [&panel] { panel.ShowAd(nullptr); });
    Button& iconButton = Ui::IconButton(row, "IconAd", "gift", Ui::Sized(Theme::ButtonHeight));
    // The result of FindDescendant is dereferenced at once, so this relies on IconButton naming
    // its picture "Icon". Renaming it there breaks this line.
    auto& icon = iconButton.Object().FindDescendant("Icon")->Add<IconAd>();
    icon.Links = {link};
    icon.Sprites = {Icon("gift")};
    Ui::OnClick(iconButton, [&icon] { icon.Click(); });
}

void ShowConnectionLost(SceneObject& canvas) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, "ConnectionLost", "OFFLINE", {1000, 560});
    SceneObject& dialog = sheet.Panel.Object();
    auto& check = dialog.Add<FakeNetChecking>();
    check.txt = Ui::Label(sheet.Body, "", Ui::Fill(0, 110, 0, 0));
    SceneObject& row = Ui::Row(sheet.Body, "Buttons", Ui::BottomStrip(Theme::ButtonHeight));
    // Runs with false first, so Retry stands before Quit. The same flag picks the label, the field
    // of the checker that receives the button, and the method called on a click.
    for (const bool quits : {false, true}) {
        Button& button = Ui::TextButton(row, quits ? "Quit" : "Retry", Ui::Sized(320));
        (quits ? check.QuitBtn : check.RetryBtn) = button.Object();
        Ui::OnClick(button, [&check, quits] { quits ? check.QuitGame() : check.Retry(); });
    }
    Ui::OnClick(sheet.Close, [&dialog] { dialog.SetOn(false); });
    // Turned on last, when the checker already has its label and both buttons.
    dialog.SetOn(true);
}

/// One interstitial for those who leave the menu standing.
void AddIdleInterstitial(SceneObject& canvas) {
    auto& timer = canvas.Add<AdsTimer>();
    timer.delay = 600;
    // The caller sits on a child of its own so that it can be off while the canvas, and the timer
    // on it, stay on.
    timer.adsCaller = canvas.AddChild("AdsCaller");
    timer.adsCaller->Add<Adscaller_Pendrax>().adLocation = Adscaller_Pendrax::AdLocation::Selection;
    timer.adsCaller->SetOn(false);
}

// Makes a titled column that starts turned off; the test component decides which one to show.
// Passing std::nullopt gives a panel without an ad caller, as for "Playing" and "Loading".
SceneObject& TestPanel(SceneObject& canvas, const char* name, std::optional<Adscaller_Pendrax::AdLocation> location) {
    SceneObject& panel = Ui::Column(canvas, name, Ui::Sized(600, 600));
    Ui::Label(panel, name, Ui::Sized(600), Ui::Title);
    if (location) panel.Add<Adscaller_Pendrax>().adLocation = *location;
    panel.SetOn(false);
    return panel;
}

// Common start of both test scenes. The lasting services are built before any component is added
// to the canvas.
SceneObject& TestCanvas() {
    BuildLastingServices();
    SceneObject& canvas = Ui::MakeCanvas();
    Backdrop(canvas);
    canvas.Add<CheckInternetPing_Pendrax>();
    return canvas;
}

}  // namespace

void BuildPrivacyScene() {
    SceneObject& canvas = Ui::MakeCanvas();
    Backdrop(canvas);
    SceneObject& card = Ui::Card(canvas, "Privacy", Ui::Sized(1180, 760));
    Ui::Label(card, "YOUR PRIVACY", Ui::TopStrip(90, Theme::Margin), Ui::Title);
    Ui::Label(card, PrivacyText, Ui::Fill(64, 160, 64, 150), Ui::Body.OfSize(36), Anchor::Left);

    // The policy component lives on an object of its own, so turning off the card it holds as
    // ppPanel does not turn it off too.
    auto& policy = SceneObject::Create("PrivacyPolicy").Add<PrivacyPolicy>();
    policy.ppPanel = card;
    // The scene switch is prepared with its target and left off, and the policy component keeps
    // the reference to it.
    policy.switchScene = policy.Object().AddChild("SceneSwitch");
    policy.switchScene->Add<SceneSwitch_Pendrax>().SceneName = "Menu";
    policy.switchScene->SetOn(false);

    SceneObject& buttons = Ui::Row(card, "Buttons", Ui::BottomStrip(Theme::ButtonHeight, 44));
    if (!Outside::Setting("link.privacy").empty()) AddAction(buttons, "Read more", "info", [&policy] { policy.PP(); });
    Ui::OnClick(Ui::TextButton(buttons, "Accept", Ui::Sized(400), Ui::Tone::Primary, "check"),
                [&policy] { policy.PrivacyPolicyAccepted(); });

    // A profile that was lost is the likeliest reason to see this panel again, so that is said first.
    MenuPanelManager& panels = canvas.Add<MenuPanelManager>();
    // FirstOpen is set before the manager is passed to AddProfileNotice, so the notice finds the
    // privacy card already registered there.
    panels.FirstOpen = card.Add<PanelAnimator>();
    AddProfileNotice(canvas, panels);
}

// Fills the given row with two reward buttons and a button for the bonuses dialog, then builds
// that dialog. The handlers keep a reference to the menu, which must therefore outlive the row and
// the dialog.
void AddMenuRewards(SceneObject& row, SceneObject& canvas, UIMenu& menu) {
    for (const bool coins : {true, false}) {
        // The amounts here are only text. ShowRewarded receives nothing but the flag, so changing
        // a reward means changing more than this label.
        Button& button = Ui::TextButton(row, coins ? "+$500" : "+50 gems", Ui::Sized(coins ? 230 : 280, 84),
                                        Ui::Tone::Good, "video");
        Ui::OnClick(button, [&menu, coins] { menu.ShowRewarded(coins); });
    }

    const Ui::Sheet sheet = Ui::Dialog(canvas, "BonusesDialog", "BONUSES", {820, 820});
    SceneObject& dialog = sheet.Panel.Object();
    Ui::OnClick(Ui::IconButton(row, "Bonuses", "heart", Ui::Sized(84, 84)), [&dialog] { dialog.SetOn(true); });
    Ui::OnClick(sheet.Close, [&dialog] { dialog.SetOn(false); });
    dialog.Add<NativeBannerAdSCript>();
    auto& report = dialog.Add<AnalyticsEventPerformer>();
    report.Label = EventsLabels::Bonuses;
    // The dialog is opened by SetOn(true) alone, so reporting on enable ties the event to the
    // opening without another call in the click handler.
    report.SendEventOnEnable = true;

    SceneObject& list = Ui::ScrollList(sheet.Body, "List", Ui::Fill(), Layout::Kind::Column).Content->Object();
    // PanelManager is read at the click, not now, so it may still be unset while the menu is being
    // built.
    AddAction(list, "Free cash: $1000", "video", [&menu] { menu.PanelManager->FreeCashWatchVedio(); });
    AddFreeMoney(list, "Free money", false);
    AddFreeMoney(list, "Free gems", true);
    AddSocialBonus(list);
    // The instance is looked up at the click, so it has to exist by then but not while this list
    // is built.
    AddAction(list, "Review the game", "star", [] { InApp_Review::instance->ShowInApp_Review(); });
    if (!Outside::Setting("link.rate").empty()) AddAction(list, "Rate us", "star", [&menu] { menu.Rateus(); });
    if (!Outside::Setting("link.moreGames").empty())
        AddAction(list, "More games", "list", [&menu] { menu.MoreGames(); });
    if (!Outside::Setting("link.privacy").empty())
        AddAction(list, "Privacy policy", "lock", [&menu] { menu.PanelManager->PrivacyPolicy(); });
    AddOtherGames(list);
    if (const std::string link = Outside::Setting("link.promotion"); !link.empty()) AddPromotion(canvas, list, link);

    AddIdleInterstitial(canvas);
    // The network is asked once, while the menu is built; a connection lost later does not bring
    // up this dialog from here.
    if (!Outside::Get().Network->IsReachable()) ShowConnectionLost(canvas);
}

void BuildAdsTestScene() {
    using enum Adscaller_Pendrax::AdLocation;
    SceneObject& canvas = TestCanvas();
    auto& test = canvas.Add<AdsTest_Pendrax>();
    test.MainMenuPanel = TestPanel(canvas, "Main menu", MainMenu);
    test.SelectionPanel = TestPanel(canvas, "Selection", Selection);
    test.SelectionPanel->Add<CustomBannerAd>();
    AddAction(*test.MainMenuPanel, "Next", "next", [&test] { test.ShowSelection(true); });
    AddAction(*test.SelectionPanel, "Back", "back", [&test] { test.ShowSelection(false); });
    AddAction(*test.SelectionPanel, "Play", "play", [&test] { test.Play(); });

    // The object starts off, and each click on the button below flips it, so a second click turns
    // it off again.
    SceneObject& crash = canvas.AddChild("CrashReportTest");
    crash.Add<CrashReportTest>();
    crash.SetOn(false);
    AddAction(*test.MainMenuPanel, "Throw test errors", "warning", [&crash] { crash.SetOn(!crash.IsOn()); });
    // TestPanel leaves both panels off, so this call sets the starting view. It has to follow the
    // two assignments above.
    test.ShowSelection(false);
}

void BuildGamePlayTestScene() {
    using enum Adscaller_Pendrax::AdLocation;
    SceneObject& canvas = TestCanvas();
    auto& test = canvas.Add<GamePlayTest_Pendrax>();
    test.gameOn = TestPanel(canvas, "Playing", std::nullopt);
    test.pasuePannel = TestPanel(canvas, "Pause", Pause);
    test.gameOverPannel = TestPanel(canvas, "Game over", GameEnd);
    // Success and game over use the same GameEnd location, so both endings exercise one ad
    // placement.
    test.gameSuccessPannel = TestPanel(canvas, "Success", GameEnd);
    test.lodingPannel = TestPanel(canvas, "Loading", std::nullopt);
    test.lodingPannel->Add<DestroyAdsLoadPannel>();
    for (const Ref<SceneObject>& panel : {test.pasuePannel, test.gameOverPannel, test.gameSuccessPannel}) {
        // The Ref is captured by value because the loop variable refers into a temporary list that
        // is gone after the loop. The panel's name doubles as the button's label.
        AddAction(*test.gameOn, panel->Name, "next", [&test, panel] { test.Show(*panel); });
        AddAction(*panel, "Back", "back", [&test] { test.Back(); });
        AddAction(*panel, "Leave", "home", [&test] { test.BackToMenu(); });
    }
    // Puts the scene into its starting state once all five panels are assigned, since TestPanel
    // turned each of them off.
    test.Back();
}

}  // namespace game::content
