/*
 * Turns tab-separated manifest text into rows and stops at the first faulty line, whose number
 * goes into the message. loadManifest reads the file and hands its text to parseManifest, which
 * skips blank and comment lines, gives each other line to a RowParser and refuses a file name seen
 * before. The ok flag is set last, once at least one row has passed. On failure the rows gathered
 * so far stay in the result, so callers must test ok first.
 */
#include "AssetManifest.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/FileUtils.h"

namespace assettools {

namespace {

constexpr size_t kColumns = 5;
constexpr int kMaxSide = 4096;  // larger than any texture a phone of the target range loads
constexpr std::string_view kPictureExtension = ".png";
constexpr std::array<std::string_view, 4> kSoundExtensions{".mp3", ".m4a", ".wav", ".ogg"};
constexpr std::string_view kNoSize = "-";

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline yields nothing after a final separator, so the empty last part is added here: "a,b,"
    // gives "a", "b" and "". An empty text gives no parts at all.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

bool parseSide(const std::string& text, int& out) {
    int value = 0;
    // from_chars skips no spaces, and the end test demands that the whole cell was read, so " 12",
    // "12px" and an empty cell all fail. A number too large for int comes back as an error as
    // well.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // The lower bound matters beyond layout: AssetRow::isSound() takes width 0 to mean a sound, so
    // no picture may have it.
    if (value < 1 || value > kMaxSide) return false;
    out = value;
    return true;
}

// Checks one manifest line cell by cell and returns at the first problem. The row may be half
// filled by then, so it must be dropped when parse returns false.
class RowParser {
  public:
    explicit RowParser(int line) : line_(line) {}

    // Fills `row` or sets `error`.
    bool parse(const std::string& text, AssetRow& row, std::string& error) const {
        std::vector<std::string> cells = split(text, '\t');
        // A line ending in a tab after the look still has five cells, the last one empty, and gets
        // the more telling 'used by' message further down.
        if (cells.size() != kColumns) {
            return fail(error, "expected " + std::to_string(kColumns) +
                                   " tab-separated columns (file, width, height, look, used by)"
                                   ", found " +
                                   std::to_string(cells.size()));
        }
        row.line = line_;
        row.file = cells[0];
        if (row.file.empty()) return fail(error, "empty file name");
        if (row.file.find('/') != std::string::npos) {
            return fail(error, "file name '" + row.file + "' must not name a folder");
        }
        // The extension decides how the other cells are read. Matching is case-sensitive, so
        // "a.PNG" is refused.
        bool sound = isSoundFile(row.file);
        if (!sound && !endsWith(row.file, kPictureExtension)) {
            return fail(error, "'" + row.file +
                                   "' is neither a .png picture nor a sound (.mp3, .m4a, .wav, "
                                   ".ogg)");
        }
        if (sound) {
            // Width and height stay at their initial 0 for a sound, which is what isSound() relies
            // on later.
            if (cells[1] != kNoSize || cells[2] != kNoSize) {
                return fail(error,
                            "sound '" + row.file + "' has no size: width and height are '-'");
            }
        } else {
            if (!parseSide(cells[1], row.width)) return failSide(error, "width", cells[1]);
            if (!parseSide(cells[2], row.height)) return failSide(error, "height", cells[2]);
            // Reading the look now reports a bad one with its line number, before anything is
            // drawn.
            TemplateLookResult look = parseTemplateLook(cells[3]);
            if (!look.ok) return fail(error, "look: " + look.error);
            row.picture = look.look;
        }
        // A picture's look has been parsed above. A sound's look is merely required to be
        // non-blank here; synthesizeSound interprets it when the pack is made.
        if (sound && isBlank(cells[3])) return fail(error, "empty look");
        row.look = cells[3];
        // Names are stored as written, with any spaces around them. A doubled or trailing comma
        // makes an empty part and fails the row.
        for (const std::string& scene : split(cells[4], ',')) {
            if (isBlank(scene)) return fail(error, "empty scene name in 'used by'");
            row.usedBy.push_back(scene);
        }
        // Reached with no scenes when the cell is empty, because split then returns no parts and
        // the loop never runs.
        if (row.usedBy.empty()) return fail(error, "'used by' names no scene");
        return true;
    }

  private:
    bool fail(std::string& error, const std::string& what) const {
        error = "line " + std::to_string(line_) + ": " + what;
        return false;
    }
    bool failSide(std::string& error, const char* which, const std::string& text) const {
        return fail(error, std::string(which) + " '" + text + "' is not a whole number from 1 to " +
                               std::to_string(kMaxSide));
    }

    int line_;
};

}  // namespace

bool isSoundFile(const std::string& file) {
    for (std::string_view extension : kSoundExtensions) {
        if (endsWith(file, extension)) return true;
    }
    return false;
}

ManifestResult parseManifest(const std::string& text) {
    ManifestResult result;
    std::map<std::string, int> firstLine;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so messages match the numbering of the file itself.
        ++number;
        // getline leaves the '\r' of a CRLF ending in place. Kept, it would end up in the last
        // scene name and make an empty line look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A '#' counts as a comment mark in the first column alone; behind a space the line is
        // parsed as a row.
        if (isBlank(line) || line[0] == '#') continue;
        AssetRow row;
        if (!RowParser(number).parse(line, row, result.error)) return result;
        // emplace leaves an existing entry untouched, so for a duplicate `where` still holds the
        // line of the first listing, which the message quotes.
        auto [where, fresh] = firstLine.emplace(row.file, number);
        if (!fresh) {
            result.error = "line " + std::to_string(number) + ": '" + row.file +
                           "' is already listed on line " + std::to_string(where->second);
            return result;
        }
        result.rows.push_back(std::move(row));
    }
    // A manifest of nothing but comments and blank lines is an error, not an empty pack.
    if (result.rows.empty()) {
        result.error = "the manifest lists no files";
        return result;
    }
    result.ok = true;
    return result;
}

ManifestResult loadManifest(const std::string& path) {
    std::optional<std::string> text = engine::FileUtils::instance().readFile(path);
    if (!text) return {false, "cannot read " + path, {}};
    return parseManifest(*text);
}

}  // namespace assettools
