#include "tour/TourWalk.h"

#include <cstdio>

namespace tour {
namespace {

// Snow and wires drift; a second lets them spread out before the picture.
constexpr const char* kSettle = "wait 1";

}  // namespace

const std::vector<TourStop>& tourWalk() {
    static const std::vector<TourStop> walk = {
        {"splash",
         "splash",
         "SplashActivity",
         {"frames 1  # the first scene runs from the first frame"}},
        {"main-menu",
         "main menu",
         "HelloWorld",
         {"tap 538 203  # the splash's play picture",
          "frames 1  # the menu takes over next frame"}},
        {"settings",
         "settings panel",
         "HelloWorld",
         {"tap 80 690  # the settings button slides the panel out", "wait 1.1"}},
        {"character-select",
         "character select",
         "level_sel",
         {"tap 508 280  # the play picture turns the page", "wait 0.6"}},
        {"girl-bath",
         "Santa girl bath",
         "Level3_Dog_Bath",
         {"tap 761 392  # the Santa girl turns the page", "wait 0.6"}},
        {"girl-bath-cream",
         "Santa girl, cream 1",
         "Level3_Dog_Bath",
         {"tap 982 584  # cream 1", "drag 480 420 700 420 20  # a stroke across her"}},
        {"man-bath",
         "Santa man bath",
         "Level4_Cat_Bath",
         {"tap 57 704  # home, at once", "frames 1", "tap 255 392  # the Santa man", "wait 0.6"}},
        {"man-bath-cream",
         "Santa man, cream 2",
         "Level4_Cat_Bath",
         {"tap 982 354  # cream 2", "drag 480 460 700 460 20  # a stroke across him"}},
        {"man-dressup",
         "Santa man dress-up, a clip",
         "Level4_Cat_DressUp",
         {"tap 967 704  # the bath's dress-up button, at once", "frames 1", "tap 955 455  # clip 1",
          "tap 512 400  # the new clip is picked",
          "down 455 710  # the turn button, held for 12 frames", "frames 12", "up 455 710"}},
        {"girl-dressup",
         "Santa girl dress-up, a band",
         "Level3_Dog_DressUp",
         {"tap 62 714  # home, at once", "frames 1", "tap 761 392  # the Santa girl", "wait 0.6",
          "tap 967 704  # the bath's dress-up button", "frames 1", "tap 955 455  # hair band 1",
          "tap 512 500  # the new band is picked",
          "down 455 710  # the turn button, held for 12 frames", "frames 12", "up 455 710"}},
    };
    return walk;
}

std::string shotName(size_t index, const TourStop& stop) {
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", index + 1);
    return number + ("-" + stop.stem);
}

std::string tourScript(const std::vector<TourStop>& walk) {
    std::string script = "# The tour: every screen in turn, one shot each.\n";
    for (size_t i = 0; i < walk.size(); ++i) {
        script += "\n# " + walk[i].caption + "\n";
        for (const std::string& step : walk[i].steps)
            script += step + "\n";
        script += std::string(kSettle) + "\ndump\nshot " + shotName(i, walk[i]) + "\n";
    }
    return script;
}

}  // namespace tour
