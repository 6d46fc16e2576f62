// The item panel: one page layout over the room's panel table, the page arrows and what
// touching an icon does. Page 1 shows icons 0-3, page 2 icons 4-7, top to bottom.
#include "app/GameState.h"
#include "dressup/DressUpPlaces.h"
#include "dressup/DressUpScene.h"

using namespace dressup;

// Null when the room's table has no such category, as for the man's scarf; callers must test for
// it before touching that category's icons.
const PanelRow* DressUpScene::rowOf(DressUpCategory category) const {
    for (const PanelRow& row : layout_.panel)
        if (row.category == category) return &row;
    return nullptr;
}

// The flags are searched in enum order, so the first one set wins, and Hat is the answer if none
// is.
DressUpCategory DressUpScene::active() const {
    for (size_t i = 0; i < kCategoryCount; ++i)
        if (Category_Flag[i]) return DressUpCategory(i);
    return DressUpCategory::Hat;
}

// Only moves four icons into view and hides none, so callers run HideAllPannelSprite first. Page 2
// gives first = 4, so icons 4 to 7 take the four rows.
void DressUpScene::Panel_Display(DressUpCategory category, int page) {
    const PanelRow* row = rowOf(category);
    if (!row || page < 1 || page > 2) return;
    const PanelRows& rows = row->pages[size_t(page - 1)];
    const int first = (page - 1) * kIconsPerPage;
    for (int k = 0; k < kIconsPerPage; ++k)
        icons[size_t(category)][size_t(first + k)]->setPosition(point({kIconX, rows[size_t(k)]}));
}

void DressUpScene::HideAllPannelSprite() {
    for (auto& category : icons)
        for (auto& icon : category)
            if (icon) icon->setPosition(kParked);
}

void DressUpScene::turnPage(int from, int to) {
    const DressUpCategory category = active();
    int32_t& page = Category_Page[size_t(category)];
    // The page changes only if the category stands on the page being left, so it stays within 1
    // and 2.
    if (page == from) {
        page = to;
        HideAllPannelSprite();
        Panel_Display(category, page);
    }
    // Only one arrow is on screen: "down" on page 1, "up" on page 2.
    downArrow->setPosition(to == 1 ? point(kDownArrowPoint) : kParked);
    upArrow->setPosition(to == 2 ? point(kUpArrowPoint) : kParked);
}

void DressUpScene::chooseItem() {
    const PanelRow* row = rowOf(active());
    if (!row) return;
    const bool hat = row->category == DressUpCategory::Hat;
    if (hat) {
        // The toolbar and the sound come with every touch while bands are chosen.
        showToolbar();
        engine::AudioEngine::instance().stopAllEffects();
        playDressUpButtonSound();
    }
    const auto& shown = icons[size_t(row->category)];
    for (int i = 0; i < kIconsPerCategory; ++i) {
        if (!shown[size_t(i)]->boundingBox().containsPoint(touchPoint_)) continue;
        if (hat) {
            chooseBand(*row, i);
        } else {
            wear(*row, i);
            return;
        }
    }
}

void DressUpScene::chooseBand(const PanelRow& row, int icon) {
    // Icon 0 is the "no band" choice and clears the figure instead of adding a sprite.
    if (icon == 0) return removeAllBands();
    const int number = icons[size_t(row.category)][size_t(icon)]->getTag();
    const std::string picture = numberedName(row.wornPicture, number);
    auto worn = addDesignSprite(*this, space_, {picture.c_str(), row.bandPoint});
    // Tags follow creation order: with three bands made so far, the next gets 1003. pickBand
    // relies on this run of tags to go from newest to oldest.
    worn->setTag(kFirstBandTag + Hat_Count);
    ++Hat_Count;
}

void DressUpScene::removeAllBands() {
    // The bands stay children of the room and Hat_Count is kept, so a later band never reuses a
    // tag.
    for (int32_t tag = kFirstBandTag; tag < kFirstBandTag + Hat_Count; ++tag)
        if (engine::Node* worn = band(tag)) worn->setPosition(kBandGone);
    Drag_Tag = 0;
    Select_Tag = 0;
}

void DressUpScene::wear(const PanelRow& row, int icon) {
    engine::AudioEngine::instance().stopAllEffects();
    playDressUpButtonSound();
    // For backgrounds firstNumber is 1, so icon 0 wears number 1 and icon 7 number 8. The hat row
    // has a null record and must not come here; chooseItem sends it to chooseBand.
    const int number = icon + row.firstNumber;
    wornSprites[size_t(row.target)]->setTexture(numberedName(row.wornPicture, number));
    *row.record = number;
}
