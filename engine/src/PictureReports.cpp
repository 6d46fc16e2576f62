/*
 * Keeps the paths reported so far in one set; inserting a path succeeds once until the set is
 * cleared.
 */
#include "PictureReports.h"

#include <set>

namespace engine {
namespace {

std::set<std::string>& reported() {
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

bool firstReportOf(const std::string& path) {
    return reported().insert(path).second;
}

void forgetPictureReports() {
    reported().clear();
}

}  // namespace engine
