#pragma once
// The Santa man's dress-up room: no scarf, one strip page, and his background is never shown
// again.
#include "dressup/DressUpScene.h"

class Level4_Cat_DressUp : public ScreenClass<Level4_Cat_DressUp, DressUpScene> {
  public:
    Level4_Cat_DressUp();
    void Reset_Dress() override;
};
