#pragma once
// The Santa man's salon.
#include "hair/SalonScene.h"

class Level4_Cat_HairCut : public ScreenClass<Level4_Cat_HairCut, SalonScene> {
  public:
    Level4_Cat_HairCut();
};
