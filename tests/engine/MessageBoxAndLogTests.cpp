/*
 * Checks where message boxes and log lines end up. Both go to handlers held for the whole process,
 * so a test that installs one takes it out again by passing an empty function. With no handler
 * set, a message box becomes a log line with the title before the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

namespace {

using testing_support::LogCapture;

TEST(MessageBox, GoesToTheHostsHandler) {
    std::vector<std::pair<std::string, std::string>> shown;
    engine::setMessageBoxHandler([&](const std::string& text, const std::string& title) {
        shown.emplace_back(text, title);
    });
    LogCapture logs;
    engine::messageBox("Saved to your photos", "Done");
    // Removed before the checks, since the handler refers to a local vector and a failed ASSERT
    // would leave the test early.
    engine::setMessageBoxHandler({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Saved to your photos");
    EXPECT_EQ(shown[0].second, "Done");
    EXPECT_TRUE(logs.lines.empty());
}

TEST(MessageBox, WithoutAHandlerIsLoggedWithTitleAndText) {
    LogCapture logs;
    engine::messageBox("text here", "Title");
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("Title | text here"), std::string::npos) << logs.lines[0];
}

TEST(Log, FormatsLikePrintfWhateverTheLength) {
    // Much longer than a typical fixed formatting buffer, so a cut line would fail the comparison
    // of the whole text.
    const std::string longText(10'000, 'x');
    LogCapture logs;
    engine::log("%d %s %.2f", 7, "seven", 7.0);
    engine::log("%s!", longText.c_str());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(logs.lines[0], "7 seven 7.00");
    EXPECT_EQ(logs.lines[1], longText + "!");
}

TEST(Log, PlatformLinesKeepTheirTag) {
    std::vector<std::pair<std::string, std::string>> lines;
    engine::setPlatformLogSink(
        [&](const std::string& tag, const std::string& text) { lines.emplace_back(tag, text); });
    engine::platformLog("host", "value=%d", 3);
    // The sink also refers to a local, so it must not stay installed once the test ends.
    engine::setPlatformLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, "host");
    EXPECT_EQ(lines[0].second, "value=3");
}

}  // namespace
