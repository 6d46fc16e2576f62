/*
 * Turns each host method the core calls into a change on the overlay and a line on the console.
 * Every table entry passes its own name and first text argument to call(), which compares the name
 * with those the bridge lists. Saving an image also starts a countdown, which tick() runs down so
 * that its caller hears once that the share sheet has closed.
 */
#include "desktop/HostRoles.h"

#include "bridge/HostMethods.h"
#include "engine/FileUtils.h"

namespace desktop {

HostRoles::HostRoles(HostOverlay& overlay, std::ostream& console)
    : overlay_(overlay), console_(console) {}

std::shared_ptr<engine::JniTableBackend> HostRoles::methodTable() {
    auto table = std::make_shared<engine::JniTableBackend>();
    for (const engine::JniMethod& method : bridge::allHostMethods()) {
        const std::string name = method.name;
        // The handler holds `this`, so the table must not be called once this object is gone. A
        // first argument that is missing or not a string reaches call() as empty text.
        table->add(method, [this, name](const std::vector<engine::JniValue>& args) {
            const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            call(name, text ? *text : std::string());
            return engine::JniValue{};
        });
    }
    return table;
}

void HostRoles::call(const std::string& method, const std::string& argument) {
    console_ << "host: " << method << (argument.empty() ? "" : " ") << argument << std::endl;
    if (method == bridge::showMoreMethod().name) {
        overlay_.setMoreButtonShown(true);
    } else if (method == bridge::hideMoreMethod().name) {
        overlay_.setMoreButtonShown(false);
    } else if (method == bridge::showInterstitialAdMethod().name) {
        overlay_.showAdvertisement();
    } else if (method == bridge::saveImageMethod().name) {
        const std::string path = engine::FileUtils::instance().writablePath() + argument;
        overlay_.notice("Share sheet: " + path);
        console_ << "share sheet: " << path << std::endl;
        // Another save while the sheet is open starts the count afresh, so the two close as one.
        shareFramesLeft_ = kNoticeFrames;
    } else if (method == bridge::sendScreenMethod().name) {
        overlay_.notice("Screen: " + argument);
    } else if (method == bridge::getInstanceMethod().name) {
        overlay_.notice("Back key: the host's own page would open here");
    }
}

void HostRoles::messageBox(const std::string& text, const std::string& title) {
    tell("message box: " + title + " | " + text, title + ": " + text);
}

void HostRoles::tell(const std::string& consoleLine, const std::string& noticeText) {
    console_ << consoleLine << std::endl;
    overlay_.notice(noticeText);
}

bool HostRoles::tick() {
    overlay_.tick();
    // The first test keeps the count from passing below zero; true comes only on the step from 1
    // to 0.
    return shareFramesLeft_ > 0 && --shareFramesLeft_ == 0;
}

}  // namespace desktop
