// The bath tools' rules over plain values, table by table: the shampoo's moves and pours, the
// hand's foam, the towel's rubs, the tissue's wipes, the creams' marks.
#include <gtest/gtest.h>

#include "bath/CreamRule.h"
#include "bath/ShampooRule.h"
#include "bath/TissueRule.h"
#include "bath/TowelRule.h"

namespace {

using S = ShampooState;
using E = ShampooEvent;
using D = ShampooDoes;

// Calls the rule functions directly with plain values, with no scene, touches or frames, so a
// failure here points at a rule and not at the screen. The rules keep no state: the caller passes
// in the current state, count, opacity or mark and gets back the next one or an action to perform.
// Each table therefore lists inputs beside expected results, with rows placed on both sides of a
// limit. The pour count shows the split well: shampooStep reads it to choose the action, and
// pourCountAfter then turns that action into the new count.
const char* name(ShampooState state) {
    // The state's numeric value is the index, so the names must stay in the enum's order and a new
    // state needs a name here.
    constexpr const char* kNames[] = {"Unused", "WaitsForDrag", "Follows", "PourArmed"};
    return kNames[size_t(state)];
}

TEST(ShampooRule, EveryStateAndEventGivesItsStep) {
    struct Case {
        S state;
        E event;
        S next;
        D does;
    };
    const Case cases[] = {
        // Every button puts the bottle away; its own brings it back, from any state.
        {S::Unused, E::PutAway, S::Unused, D::Nothing},
        {S::Follows, E::PutAway, S::Unused, D::Nothing},
        {S::PourArmed, E::PutAway, S::Unused, D::Nothing},
        {S::Unused, E::Chosen, S::WaitsForDrag, D::Nothing},
        {S::PourArmed, E::Chosen, S::WaitsForDrag, D::Nothing},
        // A drag takes the bottle until a touch goes down over the hair; an armed bottle stays.
        {S::Unused, E::Moved, S::Unused, D::Nothing},
        {S::WaitsForDrag, E::Moved, S::Follows, D::Follow},
        {S::Follows, E::Moved, S::Follows, D::Follow},
        {S::PourArmed, E::Moved, S::PourArmed, D::Nothing},
        // Only a following bottle is armed, and only an armed one pours.
        {S::Unused, E::BeganOverHair, S::Unused, D::Nothing},
        {S::WaitsForDrag, E::BeganOverHair, S::WaitsForDrag, D::Nothing},
        {S::Follows, E::BeganOverHair, S::PourArmed, D::Nothing},
        {S::PourArmed, E::BeganOverHair, S::PourArmed, D::Nothing},
        {S::Unused, E::EndedOverHair, S::Unused, D::Nothing},
        {S::WaitsForDrag, E::EndedOverHair, S::WaitsForDrag, D::Nothing},
        {S::Follows, E::EndedOverHair, S::Follows, D::Nothing},
        {S::PourArmed, E::EndedOverHair, S::WaitsForDrag, D::Pour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << name(c.state) << " event " << int(c.event));
        // The first pour's count keeps the armed release an ordinary Pour; at count 3 the same
        // step would give LastPour and Unused.
        const ShampooStep step = shampooStep(c.state, c.event, kFirstPour);
        EXPECT_STREQ(name(step.next), name(c.next));
        EXPECT_EQ(step.does, c.does);
    }
}

TEST(ShampooRule, TheThirdPourIsTheLastAndTheCountStartsAgain) {
    struct Case {
        int32_t count;
        S next;
        D does;
        int32_t countAfter;
    };
    // The count is the number of the pour about to happen. Pour 2 leaves 3, and pour 3 ends the
    // round: the bottle becomes Unused and the count goes back to kFirstPour.
    const Case cases[] = {
        {1, S::WaitsForDrag, D::Pour, 2},
        {2, S::WaitsForDrag, D::Pour, 3},
        {3, S::Unused, D::LastPour, kFirstPour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pour " << c.count);
        const ShampooStep step = shampooStep(S::PourArmed, E::EndedOverHair, c.count);
        EXPECT_STREQ(name(step.next), name(c.next));
        EXPECT_EQ(step.does, c.does);
        EXPECT_EQ(pourCountAfter(step.does, c.count), c.countAfter);
    }
    EXPECT_EQ(pourCountAfter(D::Follow, 2), 2) << "only a pour counts";
}

TEST(ShampooRule, TheHandRubsAPatchUpToFullFoamOneStepAMove) {
    const struct {
        uint8_t opacity, after;
        bool rubbable;
    } cases[] = {{0, 1, true}, {100, 101, true}, {254, 255, true}, {255, 255, false}};
    // Full foam is 255, the top of the opacity's type, so a further rub has to hold there instead
    // of wrapping round to 0.
    for (const auto& c : cases) {
        EXPECT_EQ(rubbedFoam(c.opacity), c.after) << int(c.opacity);
        EXPECT_EQ(foamRubbable(c.opacity), c.rubbable) << int(c.opacity);
    }
}

TEST(TowelRule, RubsOverTheCharacterAndDriesOnTheHairAfterMoreThanTwoHundredRubs) {
    const struct {
        int32_t rubs;
        bool overHair, overCharacter;
        TowelDoes does;
    } cases[] = {
        {0, false, true, TowelDoes::Rubs},     {200, false, true, TowelDoes::Rubs},
        {0, false, false, TowelDoes::Nothing}, {500, false, false, TowelDoes::Nothing},
        {200, true, true, TowelDoes::Rubs},    {200, true, false, TowelDoes::Nothing},
        {201, true, false, TowelDoes::Dries},  {201, true, true, TowelDoes::Dries},
    };
    for (const auto& c : cases)
        EXPECT_EQ(towelMove(c.rubs, c.overHair, c.overCharacter), c.does)
            << c.rubs << " rubs, hair " << c.overHair << ", character " << c.overCharacter;
}

TEST(TissueRule, WipesAShowingDropAndClearsItOnceBelowNothing) {
    const struct {
        bool overDrop;
        float scale;
        // Zero is a case of its own, which leaves a drop at exactly 0 alone. At a mean design
        // scale of 1, a drop at 0.001 is wiped to about -0.002, and the next move over it clears
        // it.
        TissueDoes does;
    } cases[] = {
        {true, 0.5f, TissueDoes::Wipes},    {true, 0.001f, TissueDoes::Wipes},
        {true, 0, TissueDoes::Nothing},     {true, -0.001f, TissueDoes::Clears},
        {false, 0.5f, TissueDoes::Nothing}, {false, -0.5f, TissueDoes::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tissueMove(c.overDrop, c.scale), c.does) << c.overDrop << " " << c.scale;
}

TEST(TissueRule, AWipeTakesTheScaleTimesTheDesignScaleLessAStepInDoublePrecision) {
    const struct {
        float scale, meanDesignScale, after;
    } cases[] = {
        {0.5f, 1, float(0.5 - 0.003)},
        {0.125f, 0.25f, float(0.125 * 0.25 - 0.003)},
        {0.002f, 1, float(double(0.002f) - 0.003)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wipedDropScale(c.scale, c.meanDesignScale), c.after) << c.scale;
}

TEST(CreamRule, AStrokeMarksTheChosenCreamAndTheShowerWashesThePaintedOnes) {
    // A stroke only adds a mark. In the last row Cream2 is painted over an existing Cream1 and
    // both stay marked, while a stroke with no cream chosen marks neither.
    const struct {
        CreamType chosen;
        bool painted1, painted2;  // before the stroke
        bool after1, after2;
    } strokes[] = {
        {CreamType::None, false, false, false, false},
        {CreamType::Cream1, false, false, true, false},
        {CreamType::Cream2, false, false, false, true},
        {CreamType::Cream2, true, false, true, true},
    };
    for (const auto& c : strokes) {
        EXPECT_EQ(paintedAfterStroke(c.chosen, CreamType::Cream1, c.painted1), c.after1);
        EXPECT_EQ(paintedAfterStroke(c.chosen, CreamType::Cream2, c.painted2), c.after2);
    }
    // Both answers are worked out from the marks as they stand before the shower. A painted cream
    // becomes washed, yet its overlay is gone only when both marks are already set, so the second
    // row gives washed but not gone.
    const struct {
        bool painted, washed, washedAfter, gone;
    } marks[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, true, false},  // washed stays once washed
        {true, true, true, true},
    };
    for (const auto& c : marks) {
        EXPECT_EQ(washedAfterShower(c.painted, c.washed), c.washedAfter) << c.painted << c.washed;
        EXPECT_EQ(darkOverlayGone(c.painted, c.washed), c.gone) << c.painted << c.washed;
    }
}

TEST(CreamRule, TheCleaningToolsForgetThePaintAndEachCreamHasItsMask) {
    // The shower must not forget the paint, since washing depends on the painted mark still being
    // set. Shampoo, towel and tissue drop it, so using one of them before the shower leaves
    // nothing to wash.
    const struct {
        BathTool tool;
        bool forgets;
    } tools[] = {
        {BathTool::Shower, false}, {BathTool::Shampoo, true}, {BathTool::Towel, true},
        {BathTool::Cream1, false}, {BathTool::Cream2, false}, {BathTool::Tissue, true},
    };
    for (const auto& c : tools)
        EXPECT_EQ(forgetsPaintedCreams(c.tool), c.forgets) << int(c.tool);
    // The index counts from zero over the real creams, leaving None out.
    EXPECT_EQ(creamIndex(CreamType::Cream1), 0u);
    EXPECT_EQ(creamIndex(CreamType::Cream2), 1u);
}

}  // namespace
