#pragma once
// The monkey's hands: random events for the screen that shows, each as replay script lines,
// so that a run is a script and any prefix of it replays.
#include <optional>
#include <string>
#include <vector>

#include "monkey/SeededDraws.h"

namespace monkey {

struct MonkeyEvent {
    std::string script;                  // replay lines, each ending in a newline
    std::optional<std::string> pressed;  // the hot spot it presses first, if any
};

class MonkeyEvents {
  public:
    explicit MonkeyEvents(unsigned seed);

    // One event for the screen of that layer class ("" during a page turn), with the frames
    // that pass after it.
    MonkeyEvent next(const std::string& layer);

  private:
    struct Point {
        float x, y;
        std::optional<std::string> spot;
    };
    Point somePoint(const std::string& layer);
    Point anyPoint();
    std::string framesAfter();
    bool chance(double p) { return random_.chance(p); }
    int between(int least, int most) { return random_.between(least, most); }
    template <class Table>
    const auto& pickFrom(const Table& table) {
        return table[size_t(between(0, int(std::size(table)) - 1))];
    }

    SeededDraws random_;
    std::vector<double> kindWeights_;
};

}  // namespace monkey
