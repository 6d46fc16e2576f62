/*
 * Makes one file system entry of each kind and checks which of them the engine agrees to open and
 * read. The parameterised test builds the entry in a fresh folder, then queries, opens and reads
 * it under a deadline, and compares the outcome with the case's expectations. Two plain tests
 * follow: one reads a known file in two steps, the other hands a folder to the one-call reader and
 * looks at the log.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "Deadline.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/RegularFile.h"

namespace {

namespace fs = std::filesystem;
using engine::RegularFile;

enum class Kind { kRegular, kEmpty, kFolder, kFifo, kDevice, kDanglingSymlink, kMissing };

struct FileCase {
    const char* name;
    Kind kind;
    bool readable;
    const char* errorSays;  // a word of the refusal's reason, for a refused file
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr char kContent[] = "twelve bytes";

class RegularFileKinds : public ::testing::TestWithParam<FileCase> {
  protected:
    // The path of a file of the case's kind.
    std::string make() {
        const std::string path = folder + "file";
        switch (GetParam().kind) {
            case Kind::kRegular:
                std::ofstream(path) << kContent;
                break;
            case Kind::kEmpty:
                // The braces matter: with parentheses this statement would declare a new stream
                // named path and create no file.
                std::ofstream{path};
                break;
            case Kind::kFolder:
                fs::create_directory(path);
                break;
            case Kind::kFifo:
                EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            case Kind::kDevice:
                // Returns early because the device node already exists on the system; nothing is
                // made in the folder.
                return "/dev/zero";
            case Kind::kDanglingSymlink:
                fs::create_symlink(folder + "nothing", path);
                break;
            case Kind::kMissing:
                break;
        }
        return path;
    }

    std::string folder = testing_support::makeTempDir("regularfile");
};

TEST_P(RegularFileKinds, OpensOnlyRegularFilesAndNeverBlocks) {
    const std::string path = make();
    // Stays without a value when the file is refused, which tells a refusal from an empty file
    // read as zero bytes.
    std::optional<std::string> bytes;
    std::string error;
    bool regular = false;
    // Opening a FIFO for reading normally blocks until a writer comes, so the calls run under a
    // deadline.
    ASSERT_TRUE(testing_support::returnsPromptly(
        [&] {
            regular = engine::isRegularFile(path);
            RegularFile file = RegularFile::open(path);
            error = file.error();
            if (file.isOpen()) bytes = file.readAll();
        },
        GetParam().kind == Kind::kFifo ? path : ""));
    EXPECT_EQ(regular, GetParam().readable);
    EXPECT_EQ(bytes.has_value(), GetParam().readable);
    // A readable case has a null errorSays, which must not reach find().
    if (GetParam().readable)
        EXPECT_EQ(error, "");
    else
        EXPECT_NE(error.find(GetParam().errorSays), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RegularFileKinds,
    ::testing::Values(FileCase{"regular", Kind::kRegular, true, nullptr},
                      FileCase{"empty", Kind::kEmpty, true, nullptr},
                      FileCase{"folder", Kind::kFolder, false, "folder"},
                      FileCase{"fifo", Kind::kFifo, false, "FIFO"},
                      FileCase{"device", Kind::kDevice, false, "device"},
                      FileCase{"dangling_symlink", Kind::kDanglingSymlink, false, "No such file"},
                      FileCase{"missing", Kind::kMissing, false, "No such file"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RegularFile, ReadsTheWholeFileAndItsSize) {
    const std::string path = testing_support::makeTempDir("regularfile") + "file";
    std::ofstream(path) << kContent;
    RegularFile file = RegularFile::open(path);
    ASSERT_TRUE(file.isOpen()) << file.error();
    // sizeof counts the terminating zero: 13 - 1 = 12 bytes.
    EXPECT_EQ(file.size(), sizeof kContent - 1);
    EXPECT_EQ(file.read(6), "twelve");
    // Reading goes on where read(6) stopped, so the remaining 6 of the 12 bytes come back,
    // starting with the space.
    EXPECT_EQ(file.readAll(), " bytes");
}

TEST(RegularFile, ReadingARefusedFileLogsWhy) {
    const std::string folder = testing_support::makeTempDir("regularfile");
    // Must exist before the read below, whose log line it collects.
    testing_support::LogCapture log;
    EXPECT_FALSE(engine::readRegularFile(folder).has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("folder"), std::string::npos) << log.lines[0];
}

}  // namespace
