// The salon's sounds, the face's reactions, the sparkle star and the falling strands.
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "hair/HairToolRules.h"
#include "hair/SalonScene.h"

namespace {

// Every handle the end of a touch stops.
constexpr engine::EffectHandle SalonScene::*kHandles[] = {
    &SalonScene::Normal_Sound,  &SalonScene::Happy_Sound, &SalonScene::Sad_Sound,
    &SalonScene::Blow_Sound,    &SalonScene::Weird_Sound, &SalonScene::Dryer_Sound,
    &SalonScene::Scissor_Sound, &SalonScene::Oil_Sound,   &SalonScene::Spray_Sound,
    &SalonScene::Curl_Sound,    &SalonScene::Click_Sound,
};

// Ties a reaction to its sound, the scene field that keeps the sound's handle, its frame time and
// the flag that limits it to one start per touch.
struct ReactionRow {
    const char* sound;
    engine::EffectHandle SalonScene::*handle;
    // The blow's two pictures at 0.1 s make a loop of 0.2 s; the other reactions take 2 s.
    float frameSeconds;
    bool SalonScene::*pending;  // null: no touch spends it
};
// In SalonReaction's order.
constexpr ReactionRow kReactions[] = {
    {"Normal_cat.mp3", &SalonScene::Normal_Sound, 1.0f, nullptr},
    {"Happy_cat.mp3", &SalonScene::Happy_Sound, 1.0f, &SalonScene::Happy_Pending},
    {"Sad_cat.mp3", &SalonScene::Sad_Sound, 1.0f, &SalonScene::Sad_Pending},
    {"Blow_cat.mp3", &SalonScene::Blow_Sound, 0.1f, &SalonScene::Blow_Pending},
    {"Wierd_cat.mp3", &SalonScene::Weird_Sound, 1.0f, &SalonScene::Weird_Pending},
};
// Catches a missing row but not a wrong order: the enum value is the index, so a new reaction
// needs its row at the same place here and in the layouts.
static_assert(std::size(kReactions) == size_t(SalonReaction::Count));

constexpr const char* kStarFrames[] = {"star_animation1.png", "star_animation2.png"};
constexpr float kStarFrameSeconds = 0.1f;
constexpr SpriteRow kStar{kStarFrames[0], {}, 10};

constexpr int kFallingStrandParticles = 1;
constexpr float kFallingStrandSeconds = 2;
constexpr int kFallingStrandZ = 4;

}  // namespace

// Stopping comes first, or the new sound would be cut off with the rest. So one effect sounds at a
// time, and the last call to play wins.
void SalonScene::play(const char* file, engine::EffectHandle SalonScene::*handle, bool loop) {
    auto& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    this->*handle = audio.playEffect(file, loop);
}

// A new sound field has to be listed in kHandles as well, or a sound still playing, such as the
// looping dryer, would go on after the finger lifts.
void SalonScene::stopPlayedSounds() {
    for (engine::EffectHandle SalonScene::*handle : kHandles)
        stopEffectIfPlayed(this->*handle);
}

// Adds an endless loop to the face without stopping an earlier one, so a caller that replaces a
// reaction must stop the face's actions first, as react does.
void SalonScene::startReaction(SalonReaction reaction) {
    const ReactionRow& row = kReactions[size_t(reaction)];
    play(row.sound, row.handle);
    const auto& pictures = layout_.reactions[size_t(reaction)];
    const engine::Animation frames =
        engine::Animation::withFiles({pictures.begin(), pictures.end()}, row.frameSeconds);
    face->runAction(engine::RepeatForever::create(engine::Animate::create(frames)));
}

void SalonScene::react(SalonReaction reaction) {
    bool SalonScene::*pending = kReactions[size_t(reaction)].pending;
    // Normal has no flag and so returns here; it starts through NormalAnimation. The other flags
    // are raised at touch down, so later moves of the same touch stop here too.
    if (!pending || !(this->*pending)) return;
    this->*pending = false;
    face->stopAllActions();
    startReaction(reaction);
}

void SalonScene::NormalAnimation() {
    startReaction(SalonReaction::Normal);
}
void SalonScene::HappyAnimation() {
    startReaction(SalonReaction::Happy);
}
void SalonScene::SadAnimation() {
    startReaction(SalonReaction::Sad);
}
void SalonScene::BlowAnimation() {
    startReaction(SalonReaction::Blow);
}
void SalonScene::WeardAnimation() {
    startReaction(SalonReaction::Weird);
}

// The star's frames keep looping while it is parked; showing and hiding it just move it.
void SalonScene::Set_StarAnimation() {
    star = addParkedSprite(*this, space_, kStar);
    star->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::withFiles(
            {std::begin(kStarFrames), std::end(kStarFrames)}, kStarFrameSeconds))));
}

void SalonScene::Run_StarAnimation(float x, float y) {
    star->setPosition(x, y);
}

void SalonScene::Star_Hide() {
    star->setPosition(kParked);
}

// Call this after the cut: the burst's size comes from the strand's new scale y. A strand left at
// 0.9 is above 0.5 but not above 1.0, so its burst gets scale 3.
void SalonScene::dropFallingStrand(int i) {
    auto burst = engine::ParticleSystem::createSnow(kFallingStrandParticles);
    fallingStrandPicture = engine::TextureCache::instance().addImage(
        longStrandPicture(Hair_Style[size_t(i)], Hair_Color[size_t(i)]));
    burst->setTexture(fallingStrandPicture);
    burst->setPosition(toolProbe->getPosition());
    // Takes the design root, not the scaled root(i), because the rule's dividing line at 462 is a
    // design x. A root at (400, 500) gives gravity (-400, -500), down and to the left.
    burst->setGravity(fallingStrandGravity(kStrandRoots[i]));
    burst->setDuration(kFallingStrandSeconds);
    burst->setScale(fallingStrandScale(hair(i).getScaleY()));
    // A long stroke drops a burst per strand per move: each goes once its particle has ended.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kFallingStrandZ);
}
