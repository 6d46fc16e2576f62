#pragma once
// The dress-up choices that outlive a room (the cat_dressup_* game state): what a new bath
// starts from.

// Back to the first background and no glasses, scarf, dress, toy or shoes.
void resetDressUpChoices();
