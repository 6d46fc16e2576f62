#pragma once
// What the main menu and character select share beyond every screen's basics: the drift of
// snow (and wires), restarted on a timer.
#include <span>

#include "app/Screen.h"
#include "menus/Drift.h"

class MenuScreen : public Screen {
  public:
    // Starts one batch of drift moves, each followed by fix_wire.
    void MyMethod();
    // Every drifting sprite back at its cycle start.
    void fix_wire();
    void showMore();

  protected:
    // Adds the drifting sprites to the layer, in the table's order.
    void buildDrift(std::span<const DriftRow> rows, float moveSeconds);
    // Runs MyMethod now and then every `interval` seconds.
    void startDrift(float interval);

  private:
    Drift drift_;
    float moveSeconds_ = 0;
};
