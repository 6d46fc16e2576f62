/*
 * Turns a tally's maps into tab-separated lines and parses such lines back, adding to whatever
 * counts the target already holds. The first field of a line picks the map, and both directions
 * share the same words for it.
 */
#include "monkey/TallyFile.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace monkey {
namespace {

constexpr const char* kVisits = "visits";
constexpr const char* kPress = "press";

// getline yields nothing after a trailing tab, so a line whose last field is empty comes out one
// field short.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The whole text must be a number that fits a long: "12x", "+3", "-1" and an empty text are
// refused.
bool readCount(const std::string& text, long& count) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    return ec == std::errc() && end == text.data() + text.size() && count >= 0;
}

}  // namespace

std::string tallyText(const MonkeyTally& tally) {
    std::string text;
    for (const auto& [screen, visits] : tally.visits)
        text += std::string(kVisits) + '\t' + screen + '\t' + std::to_string(visits) + '\n';
    for (const auto& [screen, spots] : tally.presses)
        for (const auto& [spot, presses] : spots)
            text += std::string(kPress) + '\t' + screen + '\t' + spot + '\t' +
                    std::to_string(presses) + '\n';
    return text;
}

// Counts are added line by line, so those before an unreadable line stay in `into` when this
// returns false.
bool addTallyText(const std::string& text, MonkeyTally& into) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const std::vector<std::string> f = fieldsOf(line);
        long count = 0;
        if (f.size() == 3 && f[0] == kVisits && readCount(f[2], count))
            into.visits[f[1]] += count;
        else if (f.size() == 4 && f[0] == kPress && readCount(f[3], count))
            into.presses[f[1]][f[2]] += count;
        else
            return false;
    }
    return true;
}

}  // namespace monkey
