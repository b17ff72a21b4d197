/*
 * Builds the Levels dialog on the menu's canvas and the home button that opens it. Each title from
 * LevelTitles becomes a tile in the grid, and its place in the list is the level's index, the same
 * one that WriteLevels gives its quest, as both walk one table in order. A click on a tile stores
 * that index, closes the dialog and loads the game.
 */
#include "content/screens/Icons.h"
#include "content/screens/Ui.h"
#include "content/story/Story.h"
#include "quests/levels/LevelSelection.h"
#include "ui/menu/UIMenu.h"

namespace game::content {
namespace {

LevelButton& AddLevelButton(SceneObject& grid, int index, std::string title) {
    Button& button = Ui::BlankButton(grid, fmt::format("Level {}", index + 1), Ui::Sized(0));
    SceneObject& tile = button.Object();
    LevelButton& level = tile.Add<LevelButton>();
    level.btn = button;
    level.levelno =
        Ui::Label(tile, "", Ui::At(Anchor::TopLeft, {26, -14}, {160, 96}), Ui::Title.OfSize(78), Anchor::Left);
    Ui::Label(tile, std::move(title), Ui::BottomStrip(48, 18, 28), Ui::Heading.OfSize(32), Anchor::Left);
    // The lock and the play icon share this corner. Play is a child of the frame, so it comes and
    // goes with it.
    const Ui::Place corner = Ui::At(Anchor::TopRight, {-26, -28}, Vec2(60));
    level.Lock = Ui::Picture(tile, "Lock", corner, Icon("lock"), Theme::Muted).Object();
    Image& frame = Ui::Box(tile, "Current", Ui::Fill(), Theme::Accent);
    frame.Outline = 6;
    Ui::Picture(frame.Object(), "Play", corner, Icon("play"), Theme::Accent);
    level.Active = frame.Object();
    return level;
}

}  // namespace

void BuildLevelList() {
    SceneObject& canvas = Ui::Find("Canvas");
    UIMenu& menu = *canvas.Parent()->Find<UIMenu>();
    const Ui::Sheet sheet = Ui::Dialog(canvas, "Levels", "LEVELS", {1240, 766});
    SceneObject& panel = sheet.Panel.Object();
    Ui::OnClick(sheet.Close, [&panel] { panel.SetOn(false); });
    menu.Panels.push_back(panel);

    LevelSelectionCustom& selection = panel.Add<LevelSelectionCustom>();
    SceneObject& grid = Ui::Grid(sheet.Body, "Grid", Ui::Fill(), {370, 180});
    for (std::string& title : LevelTitles()) {
        // Taken before the push below, so the first tile is level 0, shown as Level 1.
        const int index = static_cast<int>(selection.Levels.size());
        selection.Levels.push_back(AddLevelButton(grid, index, std::move(title)));
        // The index is copied, as the loop's own is gone by the time of the click.
        Ui::OnClick(*selection.Levels.back()->btn, [index, &menu, &panel] {
            LevelSelectionCustom::Level(index);
            LevelSelectionCustom::ModeIndex(1);
            panel.SetOn(false);
            menu.LoadGame();
        });
    }

    Button& open = Ui::TextButton(Ui::Find("Canvas/Home/Buttons"), "Levels", Ui::Sized(0), Ui::Tone::Plain, "star");
    open.Object().SetSiblingIndex(1);
    Ui::OnClick(open, [&animator = sheet.Panel] {
        animator.Object().SetOn(true);
        animator.SetOpen(true);
    });
}

}  // namespace game::content
