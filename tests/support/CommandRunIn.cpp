#include "CommandRunIn.h"

namespace testing_support {
namespace {

constexpr const char* kDefaultOpening = "(default ";

}  // namespace

// A long default stands on the line after its option's, so the search runs on from the option
// to the next option's row.
std::string shownDefault(const std::string& help, const std::string& option) {
    const size_t row = help.find("  " + option + " ");
    if (row == std::string::npos) return {};
    const size_t nextRow = help.find("\n  -", row);
    const size_t opening = help.find(kDefaultOpening, row);
    if (opening == std::string::npos || opening > nextRow) return {};
    const size_t start = opening + std::string(kDefaultOpening).size();
    const size_t end = help.find(')', start);
    return end == std::string::npos ? std::string() : help.substr(start, end - start);
}

}  // namespace testing_support
