#pragma once
// Which broken pictures were logged: each file once, at its first load, so that a scene coming
// back or a surface loss that reloads every picture says nothing new. Game thread only.
#include <string>

namespace engine {

// True the first time it is asked for that file (its full path), until the reports are
// forgotten.
bool firstReportOf(const std::string& path);
// A fresh start (hosts and tests that start over) logs them again.
void forgetPictureReports();

}  // namespace engine
