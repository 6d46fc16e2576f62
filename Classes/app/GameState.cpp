#include "app/GameState.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

int32_t sound_On_Off = 1;
int32_t Level_Maintain = 0;
float ScalePixels = 100.0f;

int32_t Character_HairStyle[kHairStrandCount] = {};
int32_t Character_HairColor[kHairStrandCount] = {};
float Character_HairRotate[kHairStrandCount] = {};
float Character_HairScaleX[kHairStrandCount] = {};
float Character_HairScaleY[kHairStrandCount] = {};

int32_t cat_dressup_background = 1;
int32_t cat_dressup_sunglass = 0;
int32_t cat_dressup_scaf = 0;
int32_t cat_dressup_dress = 0;
int32_t cat_dressup_toy = 0;
int32_t cat_dressup_shoes = 0;

void resetGameState() {
    sound_On_Off = 1;
    Level_Maintain = 0;
    ScalePixels = 100.0f;
    std::fill(std::begin(Character_HairStyle), std::end(Character_HairStyle), 0);
    std::fill(std::begin(Character_HairColor), std::end(Character_HairColor), 0);
    std::fill(std::begin(Character_HairRotate), std::end(Character_HairRotate), 0.0f);
    std::fill(std::begin(Character_HairScaleX), std::end(Character_HairScaleX), 0.0f);
    std::fill(std::begin(Character_HairScaleY), std::end(Character_HairScaleY), 0.0f);
    cat_dressup_background = 1;
    cat_dressup_sunglass = 0;
    cat_dressup_scaf = 0;
    cat_dressup_dress = 0;
    cat_dressup_toy = 0;
    cat_dressup_shoes = 0;
}

namespace {

template <class T>
json_t* arrayJson(const T (&values)[kHairStrandCount]) {
    json_t* array = json_array();
    for (T v : values)
        json_array_append_new(array, std::is_floating_point_v<T> ? json_real(double(v))
                                                                 : json_integer(json_int_t(v)));
    return array;
}

}  // namespace

json_t* gameStateJson() {
    json_t* o = json_object();
    json_object_set_new(o, "sound_On_Off", json_integer(sound_On_Off));
    json_object_set_new(o, "Level_Maintain", json_integer(Level_Maintain));
    json_object_set_new(o, "ScalePixels", json_real(double(ScalePixels)));
    json_object_set_new(o, "Character_HairStyle", arrayJson(Character_HairStyle));
    json_object_set_new(o, "Character_HairColor", arrayJson(Character_HairColor));
    json_object_set_new(o, "Character_HairRotate", arrayJson(Character_HairRotate));
    json_object_set_new(o, "Character_HairScaleX", arrayJson(Character_HairScaleX));
    json_object_set_new(o, "Character_HairScaleY", arrayJson(Character_HairScaleY));
    json_object_set_new(o, "cat_dressup_background", json_integer(cat_dressup_background));
    json_object_set_new(o, "cat_dressup_sunglass", json_integer(cat_dressup_sunglass));
    json_object_set_new(o, "cat_dressup_scaf", json_integer(cat_dressup_scaf));
    json_object_set_new(o, "cat_dressup_dress", json_integer(cat_dressup_dress));
    json_object_set_new(o, "cat_dressup_toy", json_integer(cat_dressup_toy));
    json_object_set_new(o, "cat_dressup_shoes", json_integer(cat_dressup_shoes));
    return o;
}
