#pragma once
// The Santa man's bath: his dark overlays stay above the paint layer while a cream is painted,
// and his snapshot draws the decorations too, in an order set by the cream flags.
#include "bath/BathScene.h"

class Level4_Cat_Bath : public ScreenClass<Level4_Cat_Bath, BathScene> {
  public:
    Level4_Cat_Bath();

  protected:
    int paintingDarkOverlayZ() const override;
    std::vector<BathPart> snapshotParts() const override;
};
