#include "TestPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace testing_support {

std::string makeTempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    return std::string(buffer.data()) + "/";
}

}  // namespace testing_support
