/*
 * Keeps the drift going: the timer starts batches of moves, and their ends put the sprites back.
 * `buildDrift` comes first, as it supplies the rows and the duration.
 */
#include "menus/MenuScreen.h"

#include "bridge/demoClass.h"

namespace {

const char* const kDriftTimer = "MyMethod";

}  // namespace

void MenuScreen::buildDrift(std::span<const DriftRow> rows, float moveSeconds) {
    drift_.build(*this, space_, rows);
    moveSeconds_ = moveSeconds;
}

void MenuScreen::startDrift(float interval) {
    MyMethod();
    schedule(
        kDriftTimer, [this](float) { MyMethod(); }, interval);
}

void MenuScreen::MyMethod() {
    // Each sprite that arrives resets the whole table.
    drift_.start(moveSeconds_, [this] { fix_wire(); });
}

void MenuScreen::fix_wire() {
    drift_.reset();
}

void MenuScreen::showMore() {
    demoClass::KivPromotion_ShowMoreButton();
}
