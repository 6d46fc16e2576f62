#pragma once
// The monkey's hands: random events for the screen that shows, each as replay script lines,
// so that a run is a script and any prefix of it replays.
#include <optional>
#include <random>
#include <string>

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
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int between(int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random_);
    }
    template <class Table>
    const auto& pickFrom(const Table& table) {
        return table[size_t(between(0, int(std::size(table)) - 1))];
    }

    std::mt19937 random_;
    std::discrete_distribution<size_t> chooseKind_;
};

}  // namespace monkey
