#pragma once
// Where the tests find the placeholder art, the sources and the built command.
#include <string>

namespace testing_support {

inline std::string assetsDir() {
    return TEST_ASSETS_DIR;
}
inline std::string sourceDir() {
    return TEST_SOURCE_DIR;
}
inline std::string santaSalonBin() {
    return SANTA_SALON_BIN;
}

// The whole file, or "" when it cannot be read.
std::string readFile(const std::string& path);

// A fresh empty folder under the system's temporary folder ($TMPDIR, else /tmp), ending with
// '/'. It is removed when the test that made it passes and kept, with a line saying where,
// when it fails; one made outside a test goes when the program ends, if all passed.
std::string makeTempDir(const std::string& prefix);

}  // namespace testing_support
