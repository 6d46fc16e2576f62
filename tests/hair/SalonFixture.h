#pragma once
// Either salon running on a small surface, entered from its bath, with ways to choose its tools
// and read its strands. Parameterised over the two characters.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bath/BathLayout.h"
#include "engine/Geometry.h"
#include "hair/SalonScene.h"

namespace salon_testing {

// Small: drawing is done in software.
constexpr int kSalonSurfaceWidth = 256, kSalonSurfaceHeight = 192;

struct Character {
    const char* name;
    BathSceneMaker bath;
    SalonSceneMaker salon;
    const char* bathClass;
    const char* salonClass;
    const char* screenName;
    const char* dressUpClass;
};

extern const Character kGirl, kMan;

// Design points: the bath's salon button, the salon's top items, the tools' home points.
constexpr engine::Vec2 kBathSalonButton{852, 704};
constexpr engine::Vec2 kHomeItem{52, 714}, kPaintItem{262, 714}, kBathItem{842, 714},
    kDressUpItem{732, 714};
// The dress-up room's bath button.
constexpr engine::Vec2 kDressUpBathButton{832, 714};
constexpr engine::Vec2 kToolPoints[] = {{86, 630}, {71, 540}, {86, 414},
                                        {81, 300}, {86, 180}, {86, 93}};
constexpr engine::Vec2 kColour4{900, 540};

class SalonTest : public testing_support::GameTest,
                  public ::testing::WithParamInterface<Character> {
  protected:
    void SetUp() override;

    // The bath of the character, then its salon button.
    void enterFromBath();
    // The salon as a fresh scene, running from the next frame.
    void enterFresh();
    static SalonScene& salon();

    static void touch(engine::Vec2 p) { tap(p.x, p.y); }
    static void choose(SalonTool tool) { touch(kToolPoints[size_t(tool)]); }
};

std::string characterName(const ::testing::TestParamInfo<Character>& info);

}  // namespace salon_testing
