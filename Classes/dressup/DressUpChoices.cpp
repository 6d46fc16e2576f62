/*
 * Writes starting numbers to shared globals; backgrounds count from 1, the rest start at 0.
 */
#include "dressup/DressUpChoices.h"

#include "app/GameState.h"

void resetDressUpChoices() {
    cat_dressup_background = 1;
    cat_dressup_dress = 0;
    cat_dressup_sunglass = 0;
    cat_dressup_toy = 0;
    cat_dressup_scaf = 0;
    cat_dressup_shoes = 0;
}
