/*
 * Takes the host's events: the two ad events show a message box and then save whether an ad is
 * available, flushed at once, while the share event is only logged.
 */
#include "bridge/HostCallbacks.h"

#include "bridge/SettingsKeys.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/SettingsStore.h"

namespace {

void reportVideoAd(const char* text, bool available) {
    engine::messageBox(text, text);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setBool(kAdColonyAvailableKey, available);
    store.flush();
}

}  // namespace

void isAdColonyAdAvailable() {
    reportVideoAd("AdColony ad Available", true);
}

void AdColonyVideoShown() {
    reportVideoAd("AdColony Video Compelte", false);
}

void saveShareCallback() {
    engine::log("Sharing Done");
}
