#pragma once
// The ways from a play screen to character select as one parameterised suite over a screen's
// fixture and its characters: `using WaysOut = WaysOutOf<Fixture, Character>;`.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "GameFixture.h"

namespace testing_support {

template <class Fixture, class Character>
class WaysOutOf : public Fixture,
                  public ::testing::WithParamInterface<std::tuple<Character, WayOutCase>> {
  protected:
    const Character& who() const override { return std::get<0>(this->GetParam()); }
};

// Every way for each of the characters, named by both.
template <class Character>
auto waysOutFor(const Character& first, const Character& second) {
    return ::testing::Combine(::testing::Values(first, second),
                              ::testing::ValuesIn(kWaysToCharacterSelect));
}

template <class Param>
std::string wayOutName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

}  // namespace testing_support
