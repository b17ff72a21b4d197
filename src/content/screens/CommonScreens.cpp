/*
 * Assembles the interface that the menu and the open world share, and ties its controls to the
 * components that do the work. Most builders follow one pattern: make the elements with the Ui
 * helpers, add a component, then store references to the elements in its fields. Sliders and
 * buttons report through listeners, which are tied to the object they act on. Order matters in the
 * settings: the dialog and its column of rows must exist before a row is added, because
 * SettingsRow looks the column up by its path in the scene.
 */
#include "content/screens/CommonScreens.h"

#include "content/screens/IconPainter.h"
#include "content/sounds/SoundObjects.h"
#include "core/sound/SoundComponents.h"
#include "services/ads/AdsManagerCustom.h"
#include "ui/effects/InterfaceEffects.h"
#include "ui/hud/HudWidgets.h"
#include "ui/loading/LoadSceneController.h"
#include "ui/panels/BackButton.h"
#include "ui/panels/ProfileNotice.h"
#include "ui/panels/UniversalYesNoPanel.h"
#include "ui/settings/SettingsControls.h"
#include "world/traffic/TrafficSlider.h"

namespace game::content {
namespace {

using SoundType = SoundManager::SoundType;

constexpr float SettingHeight = 80;

// The component sits on the popups' root rather than on the cover it controls, so switching the
// cover off leaves the component itself on. The texts start empty, to be filled for each question.
void AddYesNoPanel(SceneObject& popups) {
    UniversalYesNoPanel& panel = popups.Add<UniversalYesNoPanel>();
    panel.Content = Ui::Cover(popups, "YesNo").Object();
    SceneObject& card = Ui::Card(*panel.Content, "Card", Ui::Sized(880, 470));
    TweenUI& entrance = card.Add<TweenUI>();
    entrance.ActionType = TweenUI::Type::Scale;
    entrance.StartPoint = Vec3(0.85f);
    entrance.EndPoint = Vec3(1);
    entrance.CompleteTime = 0.2f;
    // OutBack overshoots: the card grows from 0.85 to slightly more than full size, then settles
    // at 1 within the 0.2 seconds.
    entrance.TweenType = Ease::OutBack;

    SceneObject& column = Ui::Column(card, "Body", Ui::Fill(44));
    panel.HeaderText = Ui::Label(column, "", Ui::Sized(0, 76), Ui::Title);
    panel.HeaderContent = panel.HeaderText->Object();
    panel.MessageText = Ui::Label(column, "", Ui::Flexible(), Ui::Body.OfSize(38));
    SceneObject& answers = Ui::Row(column, "Answers", Ui::Sized(0));
    Button& no = Ui::TextButton(answers, "No", Ui::Flexible());
    no.Clicked.Add(&panel, &UniversalYesNoPanel::NoClick);
    // The back action belongs to No, so that leaving the question can't count as consent.
    no.Object().Add<BackButton>();
    panel.YesButton = Ui::TextButton(answers, "Yes", Ui::Flexible(), Ui::Tone::Primary);
    panel.YesButton->Clicked.Add(&panel, &UniversalYesNoPanel::YesClick);
}

void AddTooltip(SceneObject& popups) {
    UIDescriptor& tooltip = popups.Add<UIDescriptor>();
    SceneObject& card = Ui::Box(popups, "Tooltip", Ui::Sized(440, 150), Theme::Panel).Object();
    // Only the card is off; the component that holds it stays on the popups' root.
    card.SetOn(false);
    tooltip.Container = card.Find<RectTransform>();
    tooltip.DescriptionText = Ui::Label(card, "", Ui::Fill(Theme::Gap), Ui::Body.OfSize(28));
}

void AddWaitingPanel(SceneObject& popups) {
    SceneObject& cover = Ui::Cover(popups, "Waiting", Theme::Well).Object();
    Ui::Label(cover, "One moment...", Ui::Sized(800), Ui::Heading.In(Theme::Muted));
    popups.Add<WaitingPanelController>().PanelWaiting = cover;
}

void AddQualityRow() {
    SceneObject& row = SettingsRow("Quality");
    const std::pair<QualityLvls, const char*> levels[] = {{QualityLvls::Low, "Low"},
                                                          {QualityLvls::Mid, "Medium"},
                                                          {QualityLvls::High, "High"},
                                                          {QualityLvls::Ultra, "Ultra"}};
    // Each button carries its name twice: plain for the off state, and in dark ink on a coloured
    // box for the chosen state. QualityButton holds both objects, so a level needs no repainting
    // when the choice changes.
    for (const auto& [level, name] : levels) {
        Button& button = Ui::BlankButton(row, name, Ui::Flexible(SettingHeight));
        const Ui::TextStyle style = Ui::Heading.OfSize(30);
        QualityButton& choice = button.Object().Add<QualityButton>();
        choice.ApplyNow = true;
        choice.QualityLvl = level;
        choice.OffStateObject = Ui::Label(button.Object(), name, Ui::Fill(8), style).Object();
        // Added after the plain label, so that it covers that label while it is on.
        choice.OnStateObject = Ui::Box(button.Object(), "Chosen", Ui::Fill(), Theme::Sky).Object();
        Ui::Label(*choice.OnStateObject, name, Ui::Fill(8), style.In(Theme::Ink));
        button.Clicked.Add(&choice, &QualityButton::SetQualityLvl);
    }
}

void AddViewDistanceRow() {
    SceneObject& row = SettingsRow("View distance");
    Slider& slider = Ui::SliderControl(row, "ViewDistance", Ui::Flexible(SettingHeight));
    // As wide as the switch that ends a volume row, so the flexible sliders of all these rows come
    // out equally long.
    Text& figure =
        Ui::Label(row, "", Ui::Sized(Ui::SwitchSize.x, SettingHeight), Ui::Body.In(Theme::Muted), Anchor::Right);
    slider.WholeNumbers = true;
    // The text belongs to the scene and outlives this function, so capturing it by reference
    // holds; the listener is tied to that same text. A value of 250 reads "250 m".
    slider.Changed.Add(&figure, [&figure](float metres) { figure.SetText(fmt::format("{:.0f} m", metres)); });
    // Comes after the listener, so that no value set by this component can miss the figure.
    slider.Object().Add<QualitySlider>().ApplyNow = true;
}

void AddTrafficRow() {
    SceneObject& row = SettingsRow("Traffic");
    Slider& slider = Ui::SliderControl(row, "TrafficDensity", Ui::Flexible(SettingHeight));
    Text& figure =
        Ui::Label(row, "", Ui::Sized(Ui::SwitchSize.x, SettingHeight), Ui::Body.In(Theme::Muted), Anchor::Right);
    slider.WholeNumbers = true;
    slider.Changed.Add(&figure, [&figure](float count) { figure.SetText(fmt::format("{:.0f}", count)); });
    slider.Object().Add<TrafficSlider>();
}

// The name serves as the caption and as the stem of the slider's name: "Music" gives
// "MusicVolume". Slider and switch get the same sound type, and the switch also knows the slider,
// so the two work on one volume.
void AddVolumeRow(const std::string& name, SoundType type, Listener<float> setVolume) {
    SceneObject& row = SettingsRow(name);
    Slider& slider = Ui::SliderControl(row, name + "Volume", Ui::Flexible(SettingHeight));
    slider.Object().Add<SoundSliderController>().SoundType = type;
    slider.Changed.Add(std::move(setVolume));
    SoundButtonToggle& toggle = Ui::Switch(row, name).Object().Add<SoundButtonToggle>();
    toggle.Type = type;
    toggle.ValueSlider = slider;
}

TexturePtr Emblem() {
    return PaintIcon(
        "emblem",
        [](IconPainter& p) {
            // The coordinates stay below 100 although the picture is made at 256, so the drawing
            // doesn't depend on the size asked for.
            p.Ink(Theme::Accent).Polygon({{54, 6}, {94, 50}, {86, 62}, {51, 34}, {8, 62}, {6, 50}}, 2);
            p.Ink(Theme::Sky).Polygon({{49, 48}, {76, 72}, {70, 83}, {47, 68}, {20, 83}, {18, 72}}, 2);
        },
        256);
}

}  // namespace

// The canvas must have a parent, since the popups become its sibling and not its child. Call this
// once for a scene: a second call would add a second listener for the click sound.
void BuildPopups(SceneObject& canvas) {
    SceneObject& popups = Ui::Element(*canvas.Parent(), "Popups");
    popups.Add<Canvas>().SortOrder = 10;
    AddTooltip(popups);
    AddYesNoPanel(popups);
    // Added last, so that the waiting cover lies over the tooltip and the yes/no panel.
    AddWaitingPanel(popups);

    AudioSource& click = AddScreenSound(popups, Clip(Sfx::Click));
    // One listener on the event shared by all pressables spares each button its own sound.
    Pressable::AnyClicked().Add(&click, &AudioSource::Play);
}

void AddProfileNotice(SceneObject& canvas, MenuPanelManager& panels, bool inTheOpenWorld) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, "ProfileNotice", "", {1180, 720});
    ProfileNotice& notice = canvas.Add<ProfileNotice>();
    notice.Panels = panels;
    notice.Panel = sheet.Panel;
    notice.Heading = sheet.Heading;
    notice.PausesGame = inTheOpenWorld;
    // Leaves a strip of the button's height plus 40 free, so that a long message doesn't run under
    // "Got it".
    notice.Message =
        Ui::Label(sheet.Body, "", Ui::Fill(20, Theme::ButtonHeight + 40, 20, 0), Ui::Body.OfSize(36), Anchor::Left);
    // Both ways out go through the notice itself, because it also holds the panels it stands in
    // for and the pausing of the game.
    Ui::OnClick(sheet.Close, [&notice] { notice.Close(); });
    Ui::OnClick(Ui::TextButton(sheet.Body, "Got it", Ui::At(Anchor::Bottom, {}, {400, Theme::ButtonHeight}),
                               Ui::Tone::Primary, "check"),
                [&notice] { notice.Close(); });
}

SceneObject& GrowingColumn(const Ui::Sheet& sheet, std::string name) {
    SceneObject& column = Ui::Column(sheet.Body, std::move(name), Ui::TopStrip(0));
    column.Find<Layout>()->FitContent = true;
    HeightFitter& fitter = sheet.Panel.Card->Add<HeightFitter>();
    fitter.Content = column.Find<RectTransform>();
    // The body is stretched inside the card, so its SizeDelta is negative by the height it leaves
    // to the frame and heading. If that is -150, the margin is 150, and the card becomes the
    // column's height plus 150.
    fitter.Margin = -sheet.Body.Find<RectTransform>()->SizeDelta.y;
    return column;
}

// Needs the dialog from BuildSettings, under a canvas named "Canvas". The caption is copied for
// the row's name first and moved into the label last; the other way round the row could lose its
// name.
SceneObject& SettingsRow(std::string caption) {
    SceneObject& row =
        Ui::Row(Ui::Find("Canvas/Settings/Card/Body/Rows"), caption, Ui::Sized(0, SettingHeight), Anchor::Left);
    Ui::Label(row, std::move(caption), Ui::Sized(290, SettingHeight), Ui::Body.OfSize(34), Anchor::Left);
    return row;
}

Ui::Sheet BuildSettings(SceneObject& canvas) {
    canvas.Add<QualityManager>();
    // The height of 0 is a placeholder: the fitter added by GrowingColumn sets it from the rows,
    // including those added later through SettingsRow.
    const Ui::Sheet sheet = Ui::Dialog(canvas, "Settings", "SETTINGS", {1140, 0});
    GrowingColumn(sheet, "Rows");
    AddQualityRow();
    AddViewDistanceRow();
    AddTrafficRow();
    LocalSoundManager& volumes = canvas.Add<LocalSoundManager>();
    AddVolumeRow("Sound", SoundType::Sound, {&volumes, &LocalSoundManager::SetSoundVolume});
    AddVolumeRow("Music", SoundType::Music, {&volumes, &LocalSoundManager::SetMusicVolume});
    return sheet;
}

// All measures are multiples of the font size, so the logo scales as a whole. At 170 it is 969 by
// 204, with an emblem 170 wide and the letters starting at 178.5.
SceneObject& AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float size) {
    SceneObject& logo = Ui::Element(parent, "Logo", Ui::At(anchor, offset, Vec2(5.7f, 1.2f) * size));
    Ui::Picture(logo, "Emblem", Ui::At(Anchor::Left, {0, -0.02f * size}, Vec2(size)), Emblem());
    Ui::Label(logo, "UPDRAFT", Ui::Fill(1.05f * size, 0, 0, 0), {size, Typeface::Title, Theme::Lettering, true},
              Anchor::Left);
    return logo;
}

void AddShine(SceneObject& element) {
    element.Add<UIColorShine>().shineWidth = 0.14f;
    // The value climbs from -1 to 3.5 and jumps back about every 3.5 seconds. It spends only some
    // 0.8 seconds of that between 0 and 1, which leaves a long rest between gleams.
    element.Add<ShineAnimation>().animCurve = [](float seconds) { return Repeat(seconds * 1.3f, 4.5f) - 1; };
}

// Text, clock line and progress bar are parts of the screen, but the scene loader goes on the
// controller's object: the screen starts off, and the loader shouldn't depend on that.
PanelAnimator& BuildLoadingScreen(SceneObject& canvas, LoadSceneController& controller) {
    PanelAnimator& panel = Ui::Cover(canvas, "Loading", Theme::Panel);
    SceneObject& screen = panel.Object();
    screen.Find<Image>()->BottomTint = {0.4f, 0.42f, 0.5f};
    AddLogo(screen, Anchor::Center, {0, 120}, 170);
    Ui::Label(screen, "Quests pay money and experience. Spend them on gear and on getting stronger.",
              Ui::At(Anchor::Center, {0, -40}, {1400, 60}), Ui::Body.In(Theme::Muted));

    screen.Add<NativeAdsforloading>();

    FakeLoading& words = screen.Add<FakeLoading>();
    words.FakeText = Ui::Label(screen, "", Ui::At(Anchor::Bottom, {0, 210}, {900, 56}), Ui::Heading);
    words.filler = Ui::Box(screen, "Clock", Ui::At(Anchor::Bottom, {0, 150}, {880, 5}), Theme::Sky, Image::Round);
    words.filler->Fill = FillMethod::Horizontal;
    // Starts empty; the thin line is filled from one side, just below the progress bar.
    words.filler->FillAmount = 0;
    words._timer = 0.5f;

    controller.Loader = controller.Object().Add<AsyncSceneLoader>();
    controller.Loader->m_Slider =
        Ui::Bar(screen, "Progress", Ui::At(Anchor::Bottom, {0, 165}, {900, 28}), Theme::Accent);
    controller.Loader->m_Panel = screen;
    controller.Delay = 0.2f;
    return panel;
}

}  // namespace game::content
