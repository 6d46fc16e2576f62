// Every screen's maker, by ScreenId: the one file that includes every screen's header, so that
// the screens themselves open one another through app/Routes.h alone.
#include "app/Routes.h"
#include "app/SplashActivity.h"
#include "bath/GirlBath.h"
#include "bath/ManBath.h"
#include "dressup/GirlDressUp.h"
#include "dressup/ManDressUp.h"
#include "hair/GirlSalon.h"
#include "hair/ManSalon.h"
#include "menus/HelloWorld.h"
#include "menus/level_sel.h"
#include "picture/Design.h"

namespace {

using SceneMaker = std::shared_ptr<engine::Scene> (*)();

// In ScreenId's order.
const SceneMaker kMakers[] = {
    SplashActivity::scene,     HelloWorld::scene,
    level_sel::scene,          Design::scene,
    Level4_Cat_Bath::scene,    Level4_Cat_HairCut::scene,
    Level4_Cat_DressUp::scene, Level3_Dog_Bath::scene,
    santa_female::scene,       Level3_Dog_DressUp::scene,
};
static_assert(std::size(kMakers) == size_t(ScreenId::GirlDressUp) + 1);

}  // namespace

std::shared_ptr<engine::Scene> sceneOf(ScreenId screen) {
    return kMakers[size_t(screen)]();
}
