/*
 * A minimal app that turns input and host calls into log lines. start puts a single layer into a
 * scene and has the director run it; from then on the layer logs touches and the back key, while
 * the app logs what the host tells it. Going to the background and coming back also stop and start
 * the director's animation.
 */
#include "BuiltinApp.h"

#include "FloatText.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace replay {
namespace {

class BuiltinLayer : public engine::Layer {
  public:
    // Turns on the two kinds of input that the overrides below log.
    BuiltinLayer() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    const char* className() const override { return "BuiltinLayer"; }

    void touchesBegan(const engine::TouchSet& touches) override { logTouches("began", touches); }
    void touchesMoved(const engine::TouchSet& touches) override { logTouches("moved", touches); }
    void touchesEnded(const engine::TouchSet& touches) override { logTouches("ended", touches); }
    void keyBackClicked() override { engine::log("back"); }

  private:
    // A touch that begins at (12.5, 40) logs "touch began 12.5 40". The strings from floatText
    // live until the log call ends, so their c_str pointers hold for its length.
    static void logTouches(const char* phase, const engine::TouchSet& touches) {
        for (const engine::Touch& t : touches)
            engine::log("touch %s %s %s", phase, floatText(t.location.x).c_str(),
                        floatText(t.location.y).c_str());
    }
};

}  // namespace

bool BuiltinApp::start() {
    auto scene = engine::Scene::create();
    scene->addChild(engine::Node::make<BuiltinLayer>());
    engine::Director::instance().runWithScene(scene);
    return true;
}

void BuiltinApp::message(const std::string& text) {
    // The text is an argument and not the format, so a percent sign in it is logged as it stands.
    engine::log("message %s", text.c_str());
}
void BuiltinApp::scale(const std::string& text) {
    engine::log("scale %s", text.c_str());
}
void BuiltinApp::adAvailable() {
    engine::log("ad-available");
}
void BuiltinApp::videoShown() {
    engine::log("video-shown");
}
void BuiltinApp::shareDone() {
    engine::log("share-done");
}
void BuiltinApp::background() {
    engine::Director::instance().stopAnimation();
    engine::log("background");
}
void BuiltinApp::foreground() {
    engine::Director::instance().startAnimation();
    engine::log("foreground");
}

}  // namespace replay
