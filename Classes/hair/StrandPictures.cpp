// The strand pictures, one literal per name, by picture number 1 to 18 (index n - 1).
#include "hair/StrandModel.h"

// Long strands, straight.
const char* const kLongStraightPictures[kStrandPictureCount] = {
    "Character_Hair1_ipad.png",  "Character_Hair2_ipad.png",  "Character_Hair3_ipad.png",
    "Character_Hair4_ipad.png",  "Character_Hair5_ipad.png",  "Character_Hair6_ipad.png",
    "Character_Hair7_ipad.png",  "Character_Hair8_ipad.png",  "Character_Hair9_ipad.png",
    "Character_Hair10_ipad.png", "Character_Hair11_ipad.png", "Character_Hair12_ipad.png",
    "Character_Hair13_ipad.png", "Character_Hair14_ipad.png", "Character_Hair15_ipad.png",
    "Character_Hair16_ipad.png", "Character_Hair17_ipad.png", "Character_Hair18_ipad.png",
};

// Long strands, curly.
const char* const kLongCurlyPictures[kStrandPictureCount] = {
    "Character_CurlyHair1_ipad.png",  "Character_CurlyHair2_ipad.png",
    "Character_CurlyHair3_ipad.png",  "Character_CurlyHair4_ipad.png",
    "Character_CurlyHair5_ipad.png",  "Character_CurlyHair6_ipad.png",
    "Character_CurlyHair7_ipad.png",  "Character_CurlyHair8_ipad.png",
    "Character_CurlyHair9_ipad.png",  "Character_CurlyHair10_ipad.png",
    "Character_CurlyHair11_ipad.png", "Character_CurlyHair12_ipad.png",
    "Character_CurlyHair13_ipad.png", "Character_CurlyHair14_ipad.png",
    "Character_CurlyHair15_ipad.png", "Character_CurlyHair16_ipad.png",
    "Character_CurlyHair17_ipad.png", "Character_CurlyHair18_ipad.png",
};

// Short strands; the style does not matter.
const char* const kShortPictures[kStrandPictureCount] = {
    "Short_Hair1_ipad.png",  "Short_Hair2_ipad.png",  "Short_Hair3_ipad.png",
    "Short_Hair4_ipad.png",  "Short_Hair5_ipad.png",  "Short_Hair6_ipad.png",
    "Short_Hair7_ipad.png",  "Short_Hair8_ipad.png",  "Short_Hair9_ipad.png",
    "Short_Hair10_ipad.png", "Short_Hair11_ipad.png", "Short_Hair12_ipad.png",
    "Short_Hair13_ipad.png", "Short_Hair14_ipad.png", "Short_Hair15_ipad.png",
    "Short_Hair16_ipad.png", "Short_Hair17_ipad.png", "Short_Hair18_ipad.png",
};

// The dryer's four blow frames of each dyed colour c (index c - 1).
const char* const kBlowFrames[kStrandPictureCount][kBlowFrameCount] = {
    {"Color1_Blow_Animation1_ipad.png", "Color1_Blow_Animation2_ipad.png",
     "Color1_Blow_Animation3_ipad.png", "Color1_Blow_Animation4_ipad.png"},
    {"Color2_Blow_Animation1_ipad.png", "Color2_Blow_Animation2_ipad.png",
     "Color2_Blow_Animation3_ipad.png", "Color2_Blow_Animation4_ipad.png"},
    {"Color3_Blow_Animation1_ipad.png", "Color3_Blow_Animation2_ipad.png",
     "Color3_Blow_Animation3_ipad.png", "Color3_Blow_Animation4_ipad.png"},
    {"Color4_Blow_Animation1_ipad.png", "Color4_Blow_Animation2_ipad.png",
     "Color4_Blow_Animation3_ipad.png", "Color4_Blow_Animation4_ipad.png"},
    {"Color5_Blow_Animation1_ipad.png", "Color5_Blow_Animation2_ipad.png",
     "Color5_Blow_Animation3_ipad.png", "Color5_Blow_Animation4_ipad.png"},
    {"Color6_Blow_Animation1_ipad.png", "Color6_Blow_Animation2_ipad.png",
     "Color6_Blow_Animation3_ipad.png", "Color6_Blow_Animation4_ipad.png"},
    {"Color7_Blow_Animation1_ipad.png", "Color7_Blow_Animation2_ipad.png",
     "Color7_Blow_Animation3_ipad.png", "Color7_Blow_Animation4_ipad.png"},
    {"Color8_Blow_Animation1_ipad.png", "Color8_Blow_Animation2_ipad.png",
     "Color8_Blow_Animation3_ipad.png", "Color8_Blow_Animation4_ipad.png"},
    {"Color9_Blow_Animation1_ipad.png", "Color9_Blow_Animation2_ipad.png",
     "Color9_Blow_Animation3_ipad.png", "Color9_Blow_Animation4_ipad.png"},
    {"Color10_Blow_Animation1_ipad.png", "Color10_Blow_Animation2_ipad.png",
     "Color10_Blow_Animation3_ipad.png", "Color10_Blow_Animation4_ipad.png"},
    {"Color11_Blow_Animation1_ipad.png", "Color11_Blow_Animation2_ipad.png",
     "Color11_Blow_Animation3_ipad.png", "Color11_Blow_Animation4_ipad.png"},
    {"Color12_Blow_Animation1_ipad.png", "Color12_Blow_Animation2_ipad.png",
     "Color12_Blow_Animation3_ipad.png", "Color12_Blow_Animation4_ipad.png"},
    {"Color13_Blow_Animation1_ipad.png", "Color13_Blow_Animation2_ipad.png",
     "Color13_Blow_Animation3_ipad.png", "Color13_Blow_Animation4_ipad.png"},
    {"Color14_Blow_Animation1_ipad.png", "Color14_Blow_Animation2_ipad.png",
     "Color14_Blow_Animation3_ipad.png", "Color14_Blow_Animation4_ipad.png"},
    {"Color15_Blow_Animation1_ipad.png", "Color15_Blow_Animation2_ipad.png",
     "Color15_Blow_Animation3_ipad.png", "Color15_Blow_Animation4_ipad.png"},
    {"Color16_Blow_Animation1_ipad.png", "Color16_Blow_Animation2_ipad.png",
     "Color16_Blow_Animation3_ipad.png", "Color16_Blow_Animation4_ipad.png"},
    {"Color17_Blow_Animation1_ipad.png", "Color17_Blow_Animation2_ipad.png",
     "Color17_Blow_Animation3_ipad.png", "Color17_Blow_Animation4_ipad.png"},
    {"Color18_Blow_Animation1_ipad.png", "Color18_Blow_Animation2_ipad.png",
     "Color18_Blow_Animation3_ipad.png", "Color18_Blow_Animation4_ipad.png"},
};
