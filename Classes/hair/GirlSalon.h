#pragma once
// The Santa girl's salon.
#include "hair/SalonScene.h"

class santa_female : public ScreenClass<santa_female, SalonScene> {
  public:
    santa_female();
};
