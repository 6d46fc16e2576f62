#pragma once
// The Santa girl's dress-up room.
#include "dressup/DressUpScene.h"

class Level3_Dog_DressUp : public ScreenClass<Level3_Dog_DressUp, DressUpScene> {
  public:
    Level3_Dog_DressUp();
};
