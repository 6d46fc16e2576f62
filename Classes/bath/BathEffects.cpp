// What the tools do to the picture and the sound: the shower, the pours, the foam, the nose
// drop, the character's reactions and the ambient bubbles and water.
#include "bath/BathScene.h"
#include "bath/TissueRule.h"
#include "engine/Actions.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr const char* kShowerSound = "Shower.m4a";
constexpr float kValveTurnSeconds = 0.5f, kValveTurnDegrees = 180;

// Reactions: one second a frame, repeated until the next one; each plays its sound once.
constexpr float kReactionFrameSeconds = 1.0f;
struct ReactionSound {
    const char* file;
    engine::EffectHandle BathScene::*handle;
};
// In BathReaction's order.
const ReactionSound kReactionSounds[] = {
    {"Normal_cat.mp3", &BathScene::Normal_Sound},
    {"Happy_cat.mp3", &BathScene::Happy_Sound},
    {"Sad_cat.mp3", &BathScene::Sad_Sound},
    {"Blow_cat.mp3", &BathScene::Blow_Sound},
};
// Catches a missing row but not two swapped ones; startReaction indexes by the enum's value, so
// the order has to be kept by hand.
static_assert(std::size(kReactionSounds) == size_t(BathReaction::Count));

// The pour: the bottle tilts while the drop, unseen, goes beside it, shows, falls and shrinks.
constexpr float kPourPlaceSeconds = 0.01f, kPourTiltSeconds = 0.3f, kPourTiltDegrees = 45;
constexpr float kBottleLeaveSeconds = 3;
constexpr engine::Vec2 kDropOffset{74, 20};  // design units from the bottle's centre
constexpr float kDropTravelSeconds = 0.3f, kDropShowSeconds = 0.001f, kDropFallSeconds = 0.3f,
                kDropShrinkSeconds = 0.3f, kDropBackSeconds = 0.0001f;
constexpr float kDropShrunkScale = 1e-8f;

// The nose drop grows to half the design scale and settles a little lower.
constexpr float kNoseGrowSeconds = 0.5f, kNoseSettleSeconds = 0.5f;
constexpr float kNoseSettleDrop = 5;  // points
constexpr float kNoseResetSeconds = 0.001f;

constexpr const char* kBubble = "bubble_bath_ipad.png";
constexpr int kBubbleZ = 10;
// One round lasts the three times added up: about 6 + 2 + 3 = 11 seconds for the first bubble and
// 4 + 3 + 2 = 9 for the second, so the two drift out of step.
struct BubbleLoop {
    engine::Vec2 start, bottom;
    float fallSeconds, vanishSeconds, growSeconds;
};
const BubbleLoop kBubbleLoops[] = {
    {{245, 250}, {245, 10}, 6, 2, 3},
    {{850, 330}, {850, 10}, 4, 3, 2},
};
constexpr float kBubbleBackSeconds = 0.0001f;

constexpr const char* kWaterFrames = "Shower_Animation%d_ipad.png";
constexpr int kWaterFrameCount = 6;
constexpr float kWaterFrameSeconds = 0.1f;

}  // namespace

// Flips the shower and brings the character's look and the paint layer into line with it. The hair
// and face pictures are set before clearTexture, which draws both into the snapshot; set
// afterwards, they would be missing from the layer until the next snapshot.
void BathScene::showerToggle() {
    auto& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    if (!Shower_On) {
        Shower_Sound = audio.playEffect(kShowerSound, true);
        valve->runAction(engine::RotateBy::create(kValveTurnSeconds, kValveTurnDegrees));
        Shower_On = true;
        water->setVisible(true);
        hair->setTexture(layout_.wetHair);
    } else {
        valve->runAction(engine::RotateBy::create(kValveTurnSeconds, -kValveTurnDegrees));
        Shower_On = false;
        water->setVisible(false);
        clearFoam();
        // startReaction adds an endless action and stops none, so the reaction still running must
        // end first or both would keep changing the face.
        character->stopAllActions();
        SadAnimation();
    }
    Cream1_Washed = washedAfterShower(Cream1_Applied, Cream1_Washed);
    Cream2_Washed = washedAfterShower(Cream2_Applied, Cream2_Washed);
    character->setTexture(layout_.calmFace);
    clearTexture();
}

// Another tool turns the shower off without a reaction, and wipes the foam.
void BathScene::showerOffQuietly() {
    // Comes before the early return, so foam is wiped even when the water is already off.
    clearFoam();
    if (!Shower_On) return;
    engine::AudioEngine::instance().stopAllEffects();
    valve->runAction(engine::RotateBy::create(kValveTurnSeconds, -kValveTurnDegrees));
    Shower_On = false;
    water->setVisible(false);
}

void BathScene::clearFoam() {
    for (auto& patch : foamPatches)
        patch->setOpacity(0);
}

// Runs two sequences side by side, on the bottle and on the drop. The drop takes 0.3 seconds to
// reach its place, still too small to see, about as long as the bottle needs to tilt, so it
// appears when the tilt is full. A final pour adds a three-second move that carries the bottle off
// to kParked once it is upright.
void BathScene::pour(bool final) {
    using namespace engine;
    const Vec2 at = bottle->getPosition();
    ActionList tilt = makeActionList(MoveTo::create(kPourPlaceSeconds, at),
                                     RotateTo::create(kPourTiltSeconds, kPourTiltDegrees),
                                     RotateTo::create(kPourTiltSeconds, 0));
    if (final) tilt.push_back(MoveTo::create(kBottleLeaveSeconds, kParked));
    bottle->runAction(Sequence::create(std::move(tilt)));

    // With the bottle at (150, 334) and a scale of 1, the drop falls from (224, 354) to (224,
    // 314).
    const Vec2 above = at + Vec2{kDropOffset.x * space_.sx, kDropOffset.y * space_.sy};
    const Vec2 below = at + Vec2{kDropOffset.x * space_.sx, -kDropOffset.y * space_.sy};
    pourDrop->runAction(Sequence::create(MoveTo::create(kDropTravelSeconds, above),
                                         ScaleTo::create(kDropShowSeconds, meanScale() / 2),
                                         MoveTo::create(kDropFallSeconds, below),
                                         ScaleTo::create(kDropShrinkSeconds, kDropShrunkScale),
                                         MoveTo::create(kDropBackSeconds, above)));
}

void BathScene::growNoseDrop() {
    using namespace engine;
    // The five points come off after the conversion from design units, so the drop sinks equally
    // far at every design scale.
    const Vec2 settled = point(kNoseDrop.point) - Vec2{0, kNoseSettleDrop};
    noseDrop->runAction(Sequence::create(ScaleTo::create(kNoseGrowSeconds, meanScale() / 2),
                                         MoveTo::create(kNoseSettleSeconds, settled)));
}

void BathScene::wipeNoseDrop() {
    noseDrop->setScale(wipedDropScale(noseDrop->getScaleX(), meanScale()));
}

// Scale zero hides the drop at once; the move then undoes the settling, so that the next
// growNoseDrop starts five points higher and again has a way to sink.
void BathScene::clearNoseDrop() {
    noseDrop->setScale(0);
    noseDrop->runAction(engine::MoveTo::create(kNoseResetSeconds, point(kNoseDrop.point)));
}

// Silences all effects, a looping shower included, then loops the frames without end. A caller
// with a reaction running has to stop the character's actions first, as showerToggle and
// Tissue_Action do; BathReaction::Count is no valid argument.
void BathScene::startReaction(BathReaction reaction) {
    using namespace engine;
    const ReactionSound& sound = kReactionSounds[size_t(reaction)];
    auto& audio = AudioEngine::instance();
    audio.stopAllEffects();
    this->*sound.handle = audio.playEffect(sound.file);
    Animation frames =
        Animation::withFiles(layout_.reactions[size_t(reaction)], kReactionFrameSeconds);
    character->runAction(RepeatForever::create(Animate::create(std::move(frames))));
}

void BathScene::NormalAnimation() {
    startReaction(BathReaction::Normal);
}
void BathScene::HappyAnimation() {
    startReaction(BathReaction::Happy);
}
void BathScene::SadAnimation() {
    startReaction(BathReaction::Sad);
}
void BathScene::BlowAnimation() {
    startReaction(BathReaction::Blow);
}

void BathScene::addBubbles() {
    using namespace engine;
    static_assert(std::size(kBubbleLoops) == std::tuple_size_v<decltype(bubbles)>);
    for (size_t i = 0; i < bubbles.size(); ++i) {
        const BubbleLoop& loop = kBubbleLoops[i];
        bubbles[i] = addDesignSprite(*this, space_, {kBubble, loop.start, kBubbleZ});
        // The jump back up happens at scale zero and so goes unseen. The first fall uses the
        // design scale's separate x and y factors; from the second round on the bubble has the
        // uniform meanScale().
        bubbles[i]->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(loop.fallSeconds, point(loop.bottom)),
                             ScaleTo::create(loop.vanishSeconds, 0),
                             MoveTo::create(kBubbleBackSeconds, point(loop.start)),
                             ScaleTo::create(loop.growSeconds, meanScale()))));
    }
}

void BathScene::startWaterAnimation() {
    using namespace engine;
    std::vector<std::string> frames;
    // File numbers start at 1; six frames of 0.1 seconds make a loop of 0.6 seconds, and each
    // name, 26 characters long, fits the buffer.
    for (int i = 1; i <= kWaterFrameCount; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, kWaterFrames, i);
        frames.push_back(name);
    }
    water->runAction(
        RepeatForever::create(Animate::create(Animation::withFiles(frames, kWaterFrameSeconds))));
}
