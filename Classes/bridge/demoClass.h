#pragma once
// The core's calls into the host application. Static operations only, no state: each looks the
// host method up and calls it, or skips the call when the host lacks it.

class demoClass {
  public:
    static void KivPromotion_ShowMoreButton();
    static void KivPromotion_HideMoreButton();
    // Tells the host whether the main menu (true) or another scene (false) was just created.
    static void KivPromotion_ShowHomeScreenPopup(bool home);
    static void ShowFullScreenAd();
    // Hands "Image_Save.png", just written to the writable folder, to the host's share sheet.
    static void Open_Share_Sheet();
    // The back key on the splash and the main menu: the host handles it.
    static void Back_Key_Request();
    // Squeezes the running scene vertically to the percent the host asked for (ScalePixels).
    static void ScaleMyView_Global(float scalePixels);
};
