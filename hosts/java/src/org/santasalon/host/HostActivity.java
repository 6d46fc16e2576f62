package org.santasalon.host;

/** The activity: the more button, the home-screen notice and the back key. */
public class HostActivity extends HostBaseActivity {
    private static final HostActivity instance = new HostActivity();

    /** Set by the driver to see the core survive a host that throws. */
    static boolean throwOnBackKey = false;

    public static HostActivity showMore() {
        HostCalls.record("showMore");
        return instance;
    }

    public static HostActivity hideMore() {
        HostCalls.record("hideMore");
        return instance;
    }

    public static HostActivity mainScreenTrue() {
        HostCalls.record("mainScreenTrue");
        return instance;
    }

    public static HostActivity mainScreenFalse() {
        HostCalls.record("mainScreenFalse");
        return instance;
    }

    public static HostActivity getInstance() {
        HostCalls.record("getInstance");
        if (throwOnBackKey) throw new IllegalStateException("back key refused by the host");
        return instance;
    }
}
