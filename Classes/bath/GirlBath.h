#pragma once
// The Santa girl's bath.
#include "bath/BathScene.h"

class Level3_Dog_Bath : public ScreenClass<Level3_Dog_Bath, BathScene> {
  public:
    Level3_Dog_Bath();
};
