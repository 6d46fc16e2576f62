// What each tool and colour does to the strands under its probe, on every move and, for the
// dryer, at touch down and up. Each step is one pass over the strands in index order.
#include "engine/Actions.h"
#include "hair/HairToolRules.h"
#include "hair/SalonScene.h"

namespace {

constexpr float kBlowFrameSeconds = 0.03f;

}  // namespace

// Compares bounding boxes, so a strand can count as touched where its picture is transparent.
bool SalonScene::underProbe(int i, const engine::Sprite& probe) const {
    return hair(i).boundingBox().intersectsRect(probe.boundingBox());
}

bool SalonScene::overHead() const {
    return dryerProbe->boundingBox().intersectsRect(headArea->boundingBox());
}

// Sets both angles along with the sprite, so the next comb stroke measures from here: after a turn
// to 90, combing to 100 adds 10.
void SalonScene::turnStrand(int i, float angle) {
    hair(i).setRotation(angle);
    Hair_PrevAngle[size_t(i)] = Hair_Angle[size_t(i)] = angle;
}

void SalonScene::combMove() {
    const float angle = combAngle(Began_Point, touchPoint_);
    for (int i = 0; i < kHairStrandCount; ++i) {
        if (!underProbe(i, *toolProbe)) continue;
        Hair_Angle[size_t(i)] = angle;
        // Turns by the change since the last angle instead of setting the angle outright, so a
        // strand the dryer's fan has turned away from its recorded angle keeps that offset. With a
        // recorded 45 and a sprite at 90, combing to 60 gives 105.
        hair(i).setRotation(hair(i).getRotation() + (angle - Hair_PrevAngle[size_t(i)]));
        Hair_PrevAngle[size_t(i)] = Hair_Angle[size_t(i)];
    }
}

void SalonScene::dryerDown() {
    play("HairDryer.m4a", &SalonScene::Dryer_Sound, true);
    react(SalonReaction::Blow);
    // Rebuilt at each touch down because the frames depend on the strand's present colour. This
    // must be done before blow is called with true, which clones these actions.
    for (int i = 0; i < kHairStrandCount; ++i) {
        const auto pictures = blowFramePictures(Hair_Color[size_t(i)]);
        Blow_Action[size_t(i)] = engine::RepeatForever::create(engine::Animate::create(
            engine::Animation::withFiles({pictures.begin(), pictures.end()}, kBlowFrameSeconds)));
    }
    blow(kFanStepAtTouchDown, true);
}

void SalonScene::dryerMove() {
    play("HairDryer.m4a", &SalonScene::Dryer_Sound);
    blow(kFanStepOnMove, false);
}

void SalonScene::blow(float fanStep, bool startBlowing) {
    auto turned = [this, startBlowing](int i, float angle) {
        turnStrand(i, angle);
        if (startBlowing) hair(i).runAction(Blow_Action[size_t(i)]->clone());
    };
    const engine::Vec2 dryer = dryerProbe->getPosition();
    // Away from the head the whole hair takes one angle, picked by the dryer's place. On a zone's
    // boundary there is none, and the strands stay as they were.
    if (!overHead()) {
        const auto zone = dryerZone(dryer);
        if (!zone) return;
        for (int i = 0; i < kHairStrandCount; ++i)
            turned(i, zone->angle);
        return;
    }
    for (int i = 0; i < kHairStrandCount; ++i)
        if (const auto angle = quadrantAngle(dryer, root(i))) turned(i, *angle);
    // Runs after the quadrants, so it overrides them for strands under the dryer: 0, 45, 90 at
    // touch down, and 0, 22.5, 45 on a move. It turns just the sprite and leaves the recorded
    // angles alone.
    DryerFan fan(fanStep);
    for (int i = 0; i < kHairStrandCount; ++i)
        if (underProbe(i, *dryerProbe)) hair(i).setRotation(fan.next());
}

// Relies on touchesEnded having stopped the strands' actions, since a running blow loop would
// replace the straight picture with its next frame. The sounds are stopped earlier too, so the
// happy sound started here plays on.
void SalonScene::dryerUp() {
    react(SalonReaction::Happy);
    for (int i = 0; i < kHairStrandCount; ++i) {
        hair(i).setTexture(longStrandPicture(kStraight, Hair_Color[size_t(i)]));
        Hair_Style[size_t(i)] = kStraight;
    }
}

void SalonScene::scissorsMove() {
    play("Scissor.m4a", &SalonScene::Scissor_Sound);
    for (int i = 0; i < kHairStrandCount; ++i) {
        if (!underProbe(i, *toolProbe)) continue;
        engine::Sprite& strand = hair(i);
        // A strand at 1.0 touched 70 from its root is in the band 61 to 89 and is cut to 0.3,
        // which shows the sad face. At 60, between two bands, it keeps its length.
        strand.setScaleY(scissorCut(strand.getScaleY(), (root(i) - touchPoint_).length()));
        switch (cutReaction(strand.getScaleY())) {
            case CutReaction::Sad:
                react(SalonReaction::Sad);
                break;
            case CutReaction::Weird:
                react(SalonReaction::Weird);
                break;
            case CutReaction::None:
                break;
        }
        dropFallingStrand(i);
    }
}

void SalonScene::oilMove() {
    Run_StarAnimation(touchPoint_.x, touchPoint_.y);
    react(SalonReaction::Happy);
    play("DressUpBtn.mp3", &SalonScene::Oil_Sound);
    for (int i = 0; i < kHairStrandCount; ++i) {
        if (!underProbe(i, *toolProbe)) continue;
        engine::Sprite& strand = hair(i);
        const float grown = oilGrowth(strand.getScaleY(), space_.sy);
        // At the limit oilGrowth returns its input unchanged, so exact comparison works. With a
        // design scale of 1, a strand at 1.45 grows to 1.55 and then stops.
        if (grown == strand.getScaleY()) continue;
        strand.setVisible(true);
        strand.setScaleY(grown);
    }
    face->setTexture(layout_.oiledFace);
}

void SalonScene::curlMove(int32_t style) {
    react(SalonReaction::Happy);
    play("CSC.m4a", &SalonScene::Curl_Sound);
    for (int i = 0; i < kHairStrandCount; ++i) {
        if (!underProbe(i, *toolProbe)) continue;
        // The picture depends on style and colour together, so the strand's present colour is
        // passed along with the new style.
        hair(i).setTexture(longStrandPicture(style, Hair_Color[size_t(i)]));
        Hair_Style[size_t(i)] = style;
    }
}

void SalonScene::colourMove(int32_t colour) {
    react(SalonReaction::Happy);
    play("sprey.m4a", &SalonScene::Spray_Sound);
    for (int i = 0; i < kHairStrandCount; ++i) {
        if (!underProbe(i, *toolProbe)) continue;
        Hair_Color[size_t(i)] = colour;
        hair(i).setTexture(longStrandPicture(Hair_Style[size_t(i)], colour));
        // The short strand has a picture of its own and must be recoloured too, or the two layers
        // would differ.
        strands.ShortHair_Sprite[size_t(i)]->setTexture(shortStrandPicture(colour));
    }
}
