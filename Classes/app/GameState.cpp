/*
 * Expands one table of variables into the global definitions, the reset and the JSON dump, so a
 * new row reaches all of them without an edit here. Arrays are defined zeroed, then filled by a
 * static object's constructor with the same table values that resetGameState() restores.
 */
#include "app/GameState.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#define SANTA_DEFINE_VARIABLE(type, name, initial) type name = initial;
#define SANTA_DEFINE_ARRAY(type, name, initial) type name[kHairStrandCount] = {};
SANTA_GAME_STATE(SANTA_DEFINE_VARIABLE, SANTA_DEFINE_ARRAY)
#undef SANTA_DEFINE_VARIABLE
#undef SANTA_DEFINE_ARRAY

namespace {

// Arrays start from their table value too: a static initialiser so that no array needs a
// brace list of 95 entries.
struct ArraysAtTheirInitialValues {
    // A static initialiser in another source file may run before this one and would then still
    // read zeros.
    ArraysAtTheirInitialValues() {
#define SANTA_SKIP_VARIABLE(type, name, initial)
#define SANTA_FILL_ARRAY(type, name, initial) std::fill(std::begin(name), std::end(name), initial);
        SANTA_GAME_STATE(SANTA_SKIP_VARIABLE, SANTA_FILL_ARRAY)
#undef SANTA_FILL_ARRAY
#undef SANTA_SKIP_VARIABLE
    }
} const arraysAtTheirInitialValues;

template <class T>
json_t* valueJson(T value) {
    // A bool counts as an integer here, so Level_Maintain is dumped as 0 or 1.
    if constexpr (std::is_floating_point_v<T>)
        return json_real(double(value));
    else
        return json_integer(json_int_t(value));
}

template <class T>
json_t* arrayJson(const T (&values)[kHairStrandCount]) {
    // The array takes over the reference of each value appended, so releasing the array releases
    // them too.
    json_t* array = json_array();
    for (T v : values)
        json_array_append_new(array, valueJson(v));
    return array;
}

}  // namespace

void resetGameState() {
#define SANTA_RESET_VARIABLE(type, name, initial) name = initial;
#define SANTA_RESET_ARRAY(type, name, initial) std::fill(std::begin(name), std::end(name), initial);
    SANTA_GAME_STATE(SANTA_RESET_VARIABLE, SANTA_RESET_ARRAY)
#undef SANTA_RESET_VARIABLE
#undef SANTA_RESET_ARRAY
}

json_t* gameStateJson() {
    json_t* o = json_object();
#define SANTA_DUMP_VARIABLE(type, name, initial) json_object_set_new(o, #name, valueJson(name));
#define SANTA_DUMP_ARRAY(type, name, initial) json_object_set_new(o, #name, arrayJson(name));
    SANTA_GAME_STATE(SANTA_DUMP_VARIABLE, SANTA_DUMP_ARRAY)
#undef SANTA_DUMP_VARIABLE
#undef SANTA_DUMP_ARRAY
    return o;
}
