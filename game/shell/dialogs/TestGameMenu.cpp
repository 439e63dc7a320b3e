/*
 * Lays out a button for each game number in a grid and opens the chosen page. show() wraps the
 * menu in a modal dialog as its content, so the menu leaves the screen by closing the dialog that
 * is its parent.
 */
#include "game/shell/dialogs/TestGameMenu.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/text/MenuItem.h"
#include "framework/dialogs/ZVModalDialog.h"
#include "game/data/Common.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {

void TestGameMenu::show() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    auto* dialog = create<ZVModalDialog>(create<TestGameMenu>(), true);
    scene->addChild(dialog);
    dialog->show(ZVModalDialogAnimationType::EaseBack);
}

bool TestGameMenu::init() {
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    constexpr Size kCell{250, 60};
    constexpr float kGap = 100;
    constexpr float kTitleSize = 28;

    const Vec2 middle = View::instance().getDesignSize().center();
    // Centres four columns: the first stands 1.5 cells, or 375, left of the middle, and the top
    // row 90 above it. Rows beyond the third simply continue downwards.
    const Vec2 first = middle + Vec2{-(kColumns - 1) * kCell.width / 2, kRows * kCell.height / 2};
    addEntry(create<Label>("Test Menu", kTitleSize), "title", {middle.x, first.y + kGap});

    Vec2 place;
    // Game numbers start at 1, so index 4 is game 5, in column 0 of row 1; GNTest itself is the
    // last entry.
    for (int index = 0; index < toInt(GameNumber::GNTest); ++index) {
        const GameNumber game{index + 1};
        const int column = index % kColumns;
        const int row = index / kColumns;
        place = first + Vec2{static_cast<float>(column) * kCell.width, static_cast<float>(-row) * kCell.height};
        const std::string name = Common::getGameName(game);
        addEntry(create<MenuItem>(name, [game] { onMenuItemClick(game); }), name, place);
    }
    // The last entry's position is still in place, which keeps this button below the grid however
    // many rows it has.
    addEntry(create<MenuItem>("Back", [this] { onMenuItemBackClick(); }), "Back", {middle.x, place.y - kGap});
    return true;
}

void TestGameMenu::addEntry(Node* entry, const std::string& name, Vec2 position) {
    entry->setPosition(position);
    addChild(entry, 0, name);
}

void TestGameMenu::onMenuItemClick(GameNumber game) {
    if (PLoader::getLoader(game)) Loading::gotoScene(game);
}

void TestGameMenu::onMenuItemBackClick() {
    if (auto* dialog = dynamic_cast<ZVModalDialog*>(getParent())) dialog->close();
}

}  // namespace hollimo
