/*
 * Holds the tour as a table of stops and turns it into one replay script. A stop's steps begin
 * where the previous stop's steps ended, so the whole walk is one continuous game and the order of
 * the rows matters. tourScript goes through the rows once and names each shot with shotName by the
 * row's position, so script and file names agree as long as both use the same walk.
 */
#include "tour/TourWalk.h"

#include <cstdio>

namespace tour {
namespace {

// Snow and wires drift; a second lets them spread out before the picture.
constexpr const char* kSettle = "wait 1";

}  // namespace

const std::vector<TourStop>& tourWalk() {
    // Moving, adding or dropping a row means rewriting the steps of the row after it: man-bath,
    // for instance, starts with the home button because the row before it ends in the girl's bath.
    // It also renumbers the shots that follow. Two rows may share a layer when only the state of
    // the screen differs, as main-menu and settings do. The # remarks inside the steps go into the
    // script as they are.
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
         "girl bath",
         "Level3_Dog_Bath",
         {"tap 761 392  # the Santa girl turns the page", "wait 0.6"}},
        {"girl-bath-cream",
         "girl bath, cream 1",
         "Level3_Dog_Bath",
         {"tap 982 584  # cream 1", "drag 480 420 700 420 20  # a stroke across her"}},
        {"man-bath",
         "man bath",
         "Level4_Cat_Bath",
         {"tap 57 704  # home, at once", "frames 1", "tap 255 392  # the Santa man", "wait 0.6"}},
        {"man-bath-cream",
         "man bath, cream 2",
         "Level4_Cat_Bath",
         {"tap 982 354  # cream 2", "drag 480 460 700 460 20  # a stroke across him"}},
        {"man-salon",
         "man salon, cut, dyed",
         "Level4_Cat_HairCut",
         {"tap 852 704  # the bath's salon button, at once", "frames 1",
          "drag 420 520 620 520 10  # the comb, chosen at opening", "tap 86 414  # scissors",
          "drag 560 560 660 560 10  # a cut on the right", "tap 900 540  # colour 4",
          "drag 380 480 520 560 10  # dyed on the left"}},
        {"man-dressup",
         "man dress-up, a clip",
         "Level4_Cat_DressUp",
         {"tap 732 714  # the salon's dress-up button keeps the hairstyle", "frames 1",
          "tap 955 455  # clip 1", "tap 512 400  # the new clip is picked",
          "down 455 710  # the turn button, held for 12 frames", "frames 12", "up 455 710"}},
        {"girl-salon",
         "girl salon, curled",
         "santa_female",
         {"tap 62 714  # home, at once", "frames 1", "tap 761 392  # the Santa girl", "wait 0.6",
          "tap 852 704  # her salon", "frames 1", "tap 86 180  # the roller",
          "drag 380 480 640 480 10  # curls across the head", "tap 81 300  # oil",
          "drag 460 520 560 520 10  # grows the top",
          "tap 71 540  # the dryer: its own zone turns every strand",
          "drag 500 430 520 440 5  # then over the head, fanned"}},
        {"girl-dressup",
         "girl dress-up, a band",
         "Level3_Dog_DressUp",
         {"tap 732 714  # the salon's dress-up button keeps the hairstyle", "frames 1",
          "tap 955 455  # hair band 1", "tap 512 500  # the new band is picked",
          "down 455 710  # the turn button, held for 12 frames", "frames 12", "up 455 710"}},
        {"picture",
         "picture scene",
         "Design",
         {"tap 962 714  # the room's salon button: the hairstyle comes back", "frames 1",
          "tap 262 714  # the salon's paint button: a snapshot, the page turns", "wait 0.6"}},
    };
    return walk;
}

std::string shotName(size_t index, const TourStop& stop) {
    // Two digits keep the files in order up to 99 stops: index 0 with stem splash gives 01-splash,
    // index 12 with stem picture gives 13-picture.
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", index + 1);
    // The brackets make "-" + stem a std::string first; without them this would add two plain
    // character pointers, which does not compile.
    return number + ("-" + stop.stem);
}

std::string tourScript(const std::vector<TourStop>& walk) {
    std::string script = "# The tour: every screen in turn, one shot each.\n";
    for (size_t i = 0; i < walk.size(); ++i) {
        // The caption becomes a remark that heads the row's block in the script.
        script += "\n# " + walk[i].caption + "\n";
        for (const std::string& step : walk[i].steps)
            script += step + "\n";
        // The pause comes before both the dump and the shot, and nothing runs between those two,
        // so the trace describes the moment in the picture. The splash row ends with: wait 1,
        // dump, shot 01-splash.
        script += std::string(kSettle) + "\ndump\nshot " + shotName(i, walk[i]) + "\n";
    }
    return script;
}

}  // namespace tour
