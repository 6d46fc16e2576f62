#pragma once
// The tissue's rule over plain values: while it is the tool, each move over the nose drop wipes
// it a little smaller; once the wipes have taken it below nothing, the next move over it clears
// it and the character calms down.
enum class TissueDoes { Nothing, Wipes, Clears };

// One move of the tissue, over the drop or not, with the drop's scale x now.
TissueDoes tissueMove(bool overDrop, float dropScale);
// The drop's scale after one wipe, from its scale x and the mean design scale.
float wipedDropScale(float dropScale, float meanDesignScale);
