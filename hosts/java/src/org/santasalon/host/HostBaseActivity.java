package org.santasalon.host;

/** The base activity: full-screen advertisements. */
public class HostBaseActivity {
    public static void showInterstitialAd() {
        HostCalls.record("showInterstitialAd");
    }
}
