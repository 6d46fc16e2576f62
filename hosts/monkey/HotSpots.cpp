/*
 * Lists, per screen layer class, the named design points that random presses aim at and how
 * heavily each is weighted. Rooms that share a layout join a common list with their own spots, and
 * hotSpotsOf finds a screen's row by its layer class. The lists are constants initialised in the
 * order they stand, so a common list must come before the lists built on it; the table copies them
 * on its first call. Spot names also serve as keys of the press counts, so renaming one changes
 * the key its presses are counted under.
 */
#include "monkey/HotSpots.h"

namespace monkey {
namespace {

using Spots = std::vector<HotSpot>;

// The first list is taken by value, so appending leaves the caller's common list as it was.
// Nothing is merged: a name present in both lists would give two spots that share one press count.
Spots joined(Spots first, const Spots& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Spots kSplash = {{"play", {538, 203}}};

// The settings button slides out the sound switch and share beside it.
const Spots kMainMenu = {
    {"play", {508, 280}}, {"settings", {80, 690}}, {"sound", {162, 690}}, {"share", {243, 690}}};

const Spots kCharacterSelect = {
    {"Santa man", {255, 392}}, {"Santa girl", {761, 392}}, {"back", {70, 90}}};

// The salons have the most to press: the way in comes up more than the ways out.
constexpr float kWayInWeight = 3, kWayOutWeight = 0.5f;

// Both baths: the top buttons, the valve, and where the bottle, towel and tissue wait.
const Spots kBathShared = {
    {"home", {57, 704}},      {"salon", {852, 704}, kWayInWeight},
    {"dress-up", {967, 704}}, {"valve", {160, 481}},
    {"bottle", {150, 334}},   {"towel", {210, 350}},
    {"tissue", {875, 250}},
};

// Seven shared spots and eight of its own make 15. The salon button weighs 3 and the other
// fourteen 1, so it gets 3 of 17 aimed presses, about 18 percent.
const Spots kGirlBath = joined(kBathShared, {{"shower", {42, 534}},
                                             {"shampoo", {42, 334}},
                                             {"towel button", {42, 114}},
                                             {"cream 1", {982, 584}},
                                             {"cream 2", {982, 374}},
                                             {"tissue button", {982, 164}},
                                             {"hair", {582, 599}},
                                             {"character", {592, 400}}});

const Spots kManBath = joined(kBathShared, {{"shower", {42, 534}},
                                            {"shampoo", {42, 354}},
                                            {"towel button", {42, 144}},
                                            {"cream 1", {982, 534}},
                                            {"cream 2", {982, 354}},
                                            {"tissue button", {982, 144}},
                                            {"hair", {592, 599}},
                                            {"character", {592, 445}}});

// The fifteen colour swatches stand in three columns of five rows.
constexpr float kSwatchColumns[] = {900, 950, 1000};
constexpr float kSwatchRows[] = {655, 540, 425, 308, 191};
// Rows outermost, so the numbering runs left to right and then down: colour 1 is at (900, 655),
// colour 4 at (900, 540) and colour 15 at (1000, 191). The number is taken from the size before
// the push, hence the + 1.
Spots swatches() {
    Spots out;
    for (float y : kSwatchRows)
        for (float x : kSwatchColumns)
            out.push_back({"colour " + std::to_string(out.size() + 1), {x, y}});
    return out;
}

// Eleven spots plus 15 swatches. At half weight, home and bath together count 1 against 24 for the
// rest, so about 4 percent of aimed presses lead out through them.
const Spots kSalon = joined({{"home", {52, 714}, kWayOutWeight},
                             {"paint", {262, 714}},
                             {"dress-up", {732, 714}},
                             {"bath", {842, 714}, kWayOutWeight},
                             {"comb", {86, 630}},
                             {"dryer", {71, 540}},
                             {"scissors", {86, 414}},
                             {"oil", {81, 300}},
                             {"roller", {86, 180}},
                             {"straightener", {86, 93}},
                             {"head", {512, 459}}},
                            swatches());

const Spots kPicture = {{"back", {266.66666f, 675}}};

// Both rooms: the top buttons, the edit toolbar, the item panel's column and its page arrows,
// and the strip's three places.
const Spots kDressUpShared = {
    {"home", {62, 714}, kWayOutWeight},
    {"salon", {962, 714}},
    {"bath", {832, 714}, kWayOutWeight},
    {"turn left", {455, 710}},
    {"delete", {585, 710}},
    {"turn right", {705, 710}},
    {"item 1", {955, 555}},
    {"item 2", {955, 455}},
    {"item 3", {955, 355}},
    {"item 4", {955, 255}},
    {"page down", {945, 130}},
    {"page up", {945, 634}},
    {"strip top", {82, 594}},
    {"strip middle", {82, 424}},
    {"strip bottom", {82, 284}},
};

const Spots kGirlDressUp =
    joined(kDressUpShared,
           {{"strip next", {137, 150}}, {"strip previous", {47, 150}}, {"worn band", {512, 500}}});

const Spots kManDressUp = joined(kDressUpShared, {{"worn clip", {512, 400}}});

}  // namespace

// The rows live until the program ends, so references and pointers into them stay valid. Their
// order is the order in which the tally is printed. The two salon classes get the same spots but
// are counted apart, since counts go by layer class.
const std::vector<ScreenHotSpots>& screenHotSpots() {
    static const std::vector<ScreenHotSpots> table = {
        {"SplashActivity", kSplash},          {"HelloWorld", kMainMenu},
        {"level_sel", kCharacterSelect},      {"Level3_Dog_Bath", kGirlBath},
        {"Level4_Cat_Bath", kManBath},        {"santa_female", kSalon},
        {"Level4_Cat_HairCut", kSalon},       {"Design", kPicture},
        {"Level3_Dog_DressUp", kGirlDressUp}, {"Level4_Cat_DressUp", kManDressUp},
    };
    return table;
}

// The match is exact, case included. The empty name used during a page turn matches no row, so it
// yields null and the caller has to cope with that.
const ScreenHotSpots* hotSpotsOf(const std::string& layer) {
    for (const ScreenHotSpots& row : screenHotSpots())
        if (row.layer == layer) return &row;
    return nullptr;
}

}  // namespace monkey
