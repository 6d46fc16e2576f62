/*
 * Makes one random event at a time, written as replay lines. next draws the kind by weight, aims
 * near a hot spot of the given layer or anywhere, and ends the event with a pause in frames. All
 * draws come from one seeded generator, so the same seed and the same sequence of layer names give
 * the same events. Adding, removing or reordering a draw therefore changes what a known seed plays
 * from that point on.
 */
#include "monkey/MonkeyEvents.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Director.h"
#include "monkey/HotSpots.h"
#include "replay/FloatText.h"

namespace monkey {
namespace {

// A new kind needs a row in kKindWeights to be drawn at all and a case in next to write its lines.
enum class Kind {
    Tap,
    TapAnywhere,
    Drag,
    LongPress,
    Hold,
    Back,
    Message,
    Scale,
    Life,
    AdAvailable,
    VideoShown,
    ShareDone
};

// Mostly a child's fingers; now and then the host's part.
const std::pair<Kind, double> kKindWeights[] = {
    {Kind::Tap, 50}, {Kind::TapAnywhere, 8}, {Kind::Drag, 14},      {Kind::LongPress, 4},
    {Kind::Hold, 5}, {Kind::Back, 4},        {Kind::Message, 4},    {Kind::Scale, 2},
    {Kind::Life, 2}, {Kind::AdAvailable, 1}, {Kind::VideoShown, 1}, {Kind::ShareDone, 1},
};

const char* const kMessages[] = {
    R"({"calling_method_name":"ChangeLabelSelector"})",
    R"({"calling_method_name":"NoSuchSelector"})",
    R"({"calling_method_name":42})",
    R"({"calling_method_name":"ChangeLabelSelector","extra":"Santa \u00e9"})",
    R"({"calling_method_name":)",
    "not json",
    "[]",
    "null",
};

// Plain numbers beside texts that a number reader may stumble on: letters, a negative, zero, a
// leading space and a value beyond a 32-bit int.
const char* const kScaleTexts[] = {"100", "90", "50", "abc", "-50", "99999999999", " 75", "0"};

// A finger lands near what it aims at, not on its centre.
constexpr int kAimSlack = 5;
// A hold wanders this far between its moves.
constexpr int kHoldStride = 40;
// The pairs from here on are the least and the most handed to between.
constexpr int kHoldMoves[] = {2, 6};
constexpr int kHoldFrames[] = {1, 6};
constexpr int kLongPressFrames[] = {30, 60};
constexpr int kDragMoves[] = {2, 15};
constexpr int kPausedFrames[] = {0, 5};
// Between events: mostly a moment, sometimes long enough for a page turn to end.
constexpr double kShortPause = 0.75, kMediumPause = 0.2;
constexpr int kShortFrames[] = {1, 3}, kMediumFrames[] = {4, 10}, kLongFrames[] = {30, 45};
// A tap lands on a hot spot of the screen this often; otherwise anywhere.
constexpr double kAimed = 0.9;

constexpr float kWidth = engine::Director::kDesignSize.width;
constexpr float kHeight = engine::Director::kDesignSize.height;

// Keeps the order of kKindWeights, because next uses the drawn index to pick the row there.
std::vector<double> kindWeights() {
    std::vector<double> weights;
    for (const auto& row : kKindWeights)
        weights.push_back(row.second);
    return weights;
}

std::string at(float x, float y) {
    return replay::floatText(x) + " " + replay::floatText(y);
}

}  // namespace

MonkeyEvents::MonkeyEvents(unsigned seed) : random_(seed), kindWeights_(kindWeights()) {}

// Inside braces the language evaluates left to right, so x is drawn before y with any compiler. No
// spot is named, so the press is not counted even if it happens to land on a button.
MonkeyEvents::Point MonkeyEvents::anyPoint() {
    return {float(between(0, int(kWidth))), float(between(0, int(kHeight))), std::nullopt};
}

MonkeyEvents::Point MonkeyEvents::somePoint(const std::string& layer) {
    const ScreenHotSpots* row = hotSpotsOf(layer);
    // The order of the tests matters: the chance is drawn only when the screen has spots, so an
    // unknown layer or a page turn uses no draw for it.
    if (!row || row->spots.empty() || !chance(kAimed)) return anyPoint();
    std::vector<double> weights;
    for (const HotSpot& spot : row->spots)
        weights.push_back(spot.weight);
    const HotSpot& spot = row->spots[random_.weighted(weights)];
    // A spot at x 42 is pressed anywhere from 37 to 47. The clamp keeps a spot near the edge
    // inside the design area.
    const float x = std::clamp(spot.point.x + float(between(-kAimSlack, kAimSlack)), 0.f, kWidth);
    const float y = std::clamp(spot.point.y + float(between(-kAimSlack, kAimSlack)), 0.f, kHeight);
    return {x, y, spot.name};
}

// The roll is split at 0.75 and 0.95: 0.5 gives 1 to 3 frames, 0.8 gives 4 to 10, and 0.97 falls
// in the last twentieth with 30 to 45.
std::string MonkeyEvents::framesAfter() {
    const double roll = random_.unit();
    const int* range = roll < kShortPause                  ? kShortFrames
                       : roll < kShortPause + kMediumPause ? kMediumFrames
                                                           : kLongFrames;
    return "frames " + std::to_string(between(range[0], range[1])) + "\n";
}

// Each string expression below holds at most one draw. The order in which the operands of + are
// evaluated is not fixed, so two draws in one expression could give different events for the same
// seed.
MonkeyEvent MonkeyEvents::next(const std::string& layer) {
    MonkeyEvent event;
    std::string& s = event.script;
    // The weights are shares, not percentages: they add up to 96, so a Tap comes up 50 times in
    // 96, about 52 percent.
    const Kind kind = kKindWeights[random_.weighted(kindWeights_)].first;
    switch (kind) {
        case Kind::Tap:
        case Kind::TapAnywhere: {
            Point p = kind == Kind::Tap ? somePoint(layer) : anyPoint();
            s = "tap " + at(p.x, p.y) + "\n";
            event.pressed = p.spot;
            break;
        }
        case Kind::Drag: {
            Point from = somePoint(layer);
            // Half the drags aim at a spot again, and the others end anywhere. Only the start
            // counts as pressed.
            Point to = chance(0.5) ? somePoint(layer) : anyPoint();
            s = "drag " + at(from.x, from.y) + " " + at(to.x, to.y) + " " +
                std::to_string(between(kDragMoves[0], kDragMoves[1])) + "\n";
            event.pressed = from.spot;
            break;
        }
        case Kind::LongPress: {
            Point p = somePoint(layer);
            s = "down " + at(p.x, p.y) + "\nframes " +
                std::to_string(between(kLongPressFrames[0], kLongPressFrames[1])) + "\nup " +
                at(p.x, p.y) + "\n";
            event.pressed = p.spot;
            break;
        }
        case Kind::Hold: {
            Point p = somePoint(layer);
            event.pressed = p.spot;
            s = "down " + at(p.x, p.y) + "\n";
            const int moves = between(kHoldMoves[0], kHoldMoves[1]);
            // Each move starts from the last clamped point, so the finger drifts: six moves can
            // carry it up to 240 points along an axis. It is lifted where the last move left it.
            for (int i = 0; i < moves; ++i) {
                p.x = std::clamp(p.x + float(between(-kHoldStride, kHoldStride)), 0.f, kWidth);
                p.y = std::clamp(p.y + float(between(-kHoldStride, kHoldStride)), 0.f, kHeight);
                s += "frames " + std::to_string(between(kHoldFrames[0], kHoldFrames[1])) +
                     "\nmove " + at(p.x, p.y) + "\n";
            }
            s += "up " + at(p.x, p.y) + "\n";
            break;
        }
        case Kind::Back:
            s = "back\n";
            break;
        case Kind::Message:
            s = std::string("message ") + pickFrom(kMessages) + "\n";
            break;
        case Kind::Scale:
            s = std::string("scale ") + pickFrom(kScaleTexts) + "\n";
            break;
        case Kind::Life:
            // The pause may be 0 frames, so the return can follow at once.
            s = "background\nframes " +
                std::to_string(between(kPausedFrames[0], kPausedFrames[1])) + "\nforeground\n";
            break;
        case Kind::AdAvailable:
            s = "ad-available\n";
            break;
        case Kind::VideoShown:
            s = "video-shown\n";
            break;
        case Kind::ShareDone:
            s = "share-done\n";
            break;
    }
    // Added to every kind, so a tap becomes for example "tap 510 278", then "frames 2". The
    // closing newline lets events be joined into a script without a separator.
    s += framesAfter();
    return event;
}

}  // namespace monkey
