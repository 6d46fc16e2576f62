#pragma once
// The tour's walk through every screen: one row per screen, in the order they are reached, and
// the replay script made from it.
#include <string>
#include <vector>

namespace tour {

struct TourStop {
    std::string stem;                // the shot's file name without its number and extension
    std::string caption;             // the screen's name on the contact sheet
    std::string layer;               // class of the running scene's layer when the shot is taken
    std::vector<std::string> steps;  // script lines that lead here from the previous row
};

const std::vector<TourStop>& tourWalk();

// "01-splash": numbered from 1 in walk order, so the files sort as they were reached.
std::string shotName(size_t index, const TourStop& stop);

// The replay script: each row's steps, a pause for drifting things to settle, a dump (the
// trace then says what each picture shows) and the shot.
std::string tourScript(const std::vector<TourStop>& walk);

}  // namespace tour
