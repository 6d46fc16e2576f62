package org.santasalon.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/**
 * Loads the core as a phone's host does and walks the first screens through the real JNI,
 * checking every call the core makes into the host and its order.
 *
 * <p>Arguments: the library path, the asset folder, the tracking identifier the core was built
 * with, and optionally "--lacks-sendScreen" when the analytics class on the class path has no
 * screen reports (the walk is the same, without those calls), and "--load ROUNDS" for a load
 * phase after the walk: that many rounds of the host's calls in and the core's calls out.
 */
public final class HostDriver {
    // A surface of another shape than the 1024 x 768 design space, so that each axis scales apart,
    // and small: the checks are of calls, and the software rasteriser's pixels take the time.
    private static final int SURFACE_WIDTH = 480;
    private static final int SURFACE_HEIGHT = 320;
    private static final float DESIGN_WIDTH = 1024;
    private static final float DESIGN_HEIGHT = 768;
    private static final int FRAMES_PER_SECOND = 60;
    private static final int FINGER = 0;
    private static final double PAGE_TURN_SECONDS = 0.5;
    // A little past a timed event, so that rounding of frame time never decides a check.
    private static final double MARGIN_SECONDS = 0.1;
    // Frames the share press may take to write its file, within the more button's half second.
    private static final int SHARE_MOST_FRAMES = 20;

    // Design points of what the walk taps.
    private static final float[] SPLASH_PLAY = {538, 203};
    private static final float[] SETTINGS_BUTTON = {80, 690};
    // Where the share button comes to rest once the panel has opened (from a replay dump).
    private static final float[] SHARE_BUTTON = {243, 690};
    private static final float[] MENU_PLAY = {508, 280};
    private static final float[] BACK_BUTTON = {70, 90};
    private static final float[] SANTA_MAN = {255, 392};
    private static final float[] SANTA_GIRL = {761, 392};
    private static final float[] BATH_HOME = {57, 704};
    private static final float[] BATH_CREAM_1 = {982, 584};
    private static final float[] BATH_DRESS_UP = {967, 704};
    private static final float[] DRESS_UP_HOME = {62, 714};
    private static final float[] DRESS_UP_BATH = {832, 714};
    private static final float[] DRESS_UP_BAND_1 = {955, 455};
    private static final float[] DRESS_UP_TURN = {455, 710};
    // Where each room puts a new band.
    private static final float[] GIRL_BAND = {512, 500};
    private static final float[] MAN_CLIP = {512, 400};
    private static final float[] BATH_SALON = {852, 704};
    private static final float[] SALON_BATH = {842, 714};
    private static final float[] SALON_DRESS_UP = {732, 714};
    private static final float[] DRESS_UP_SALON = {962, 714};

    private static final String SNAPSHOT = "Image_Save.png";
    private static final String CHANGE_LABEL = "{\"calling_method_name\":\"ChangeLabelSelector\"}";
    private static final Pattern AD_AVAILABLE_TRUE =
            Pattern.compile("\"isAdColonyAdAvailable\"\\s*:\\s*true");
    private static final Pattern AD_AVAILABLE_FALSE =
            Pattern.compile("\"isAdColonyAdAvailable\"\\s*:\\s*false");
    // What the load sends: view scales and host messages that the core takes and that it drops.
    private static final String[] LOAD_SCALES = {"90", "100", "abc", "", "-50"};
    // Where the load's resident memory is first read, as a share of its rounds.
    private static final int LOAD_WARM_SHARE = 10;
    private static final long PAGE_BYTES = 4096;
    private static final String[] LOAD_MESSAGES = {"{\"calling_method_name\":\"NoSuchSelector\"}",
            "not json", "{}", "[1,2]", ""};

    private final boolean hasSendScreen;
    private final Path writable;
    private final int loadRounds;
    private int failures = 0;
    // Calls into the core and calls the core made into the host, in the load phase.
    private long loadCallsIn = 0;
    private long loadCallsOut = 0;

    private HostDriver(boolean hasSendScreen, Path writable, int loadRounds) {
        this.hasSendScreen = hasSendScreen;
        this.writable = writable;
        this.loadRounds = loadRounds;
    }

    public static void main(String[] args) throws IOException {
        if (args.length < 3) {
            System.err.println("usage: HostDriver LIBRARY ASSETS TRACKING_ID [--lacks-sendScreen]");
            System.exit(2);
        }
        boolean hasSendScreen = true;
        int loadRounds = 0;
        for (int i = 3; i < args.length; ++i) {
            if (args[i].equals("--lacks-sendScreen")) {
                hasSendScreen = false;
            } else if (args[i].equals("--load") && i + 1 < args.length) {
                loadRounds = Integer.parseInt(args[++i]);
            } else {
                System.err.println("unknown argument " + args[i]);
                System.exit(2);
            }
        }
        // Absolute, as a phone's host hands its folders over, whatever java.io.tmpdir says.
        Path writable = Files.createTempDirectory("santa-java-host").toAbsolutePath();
        HostDriver driver = new HostDriver(hasSendScreen, writable, loadRounds);
        try {
            driver.walk(args[0], args[1], args[2]);
        } finally {
            deleteTree(writable);
        }
        if (driver.failures > 0) {
            System.out.println("FAILED: " + driver.failures + " check(s)");
            System.exit(1);
        }
        System.out.println("all checks passed");
    }

    private void walk(String library, String assets, String trackingId) throws IOException {
        System.load(Path.of(library).toAbsolutePath().toString());
        expectCalls("loading the library calls nothing");

        HostJniBridge.writableFolder = writable;
        String assetFolder = Path.of(assets).toAbsolutePath().toString();
        check("the core takes the writable and asset folders",
                HostRenderer.nativeSetPaths(writable.toString(), assetFolder));
        // A host that calls in before the renderer starts: nothing runs yet, nothing breaks.
        frames(2);
        tap(SPLASH_PLAY);
        HostRenderer.nativeOnBackPressed();
        HostRenderer.nativeOnPause();
        HostRenderer.nativeOnResume();
        HostJniBridge.handleHostMessage(CHANGE_LABEL);
        HostJniBridge.ScaleMyView("90");
        HostJniBridge.saveShareCallback();
        expectCalls("calls before the renderer starts reach nothing");

        HostRenderer.nativeInit(SURFACE_WIDTH, SURFACE_HEIGHT);
        expectCalls("launch starts the tracker, then the splash hides the more button",
                "setTrackerWithTrackingId:" + trackingId, "hideMore");
        frames(2);

        HostRenderer.nativeOnBackPressed();
        expectCalls("the back key on the splash goes to the host", "getInstance");

        // A host whose back-key handler throws: the core clears it and plays on.
        HostActivity.throwOnBackKey = true;
        HostRenderer.nativeOnBackPressed();
        HostActivity.throwOnBackKey = false;
        frames(1);
        expectCalls("the core plays on after the host threw", "getInstance");

        tap(SPLASH_PLAY);
        expectCalls("the splash's play picture opens the main menu", mainMenuCalls());
        frames(2);

        HostRenderer.nativeOnBackPressed();
        expectCalls("the back key on the main menu goes to the host", "getInstance");

        tap(SETTINGS_BUTTON);
        seconds(1.1);
        expectCalls("opening the settings panel calls nothing");

        tap(SHARE_BUTTON);
        // The snapshot is handed over in the first frame that finds its file whole.
        List<String> shareCalls = new ArrayList<>();
        int waited = 0;
        while (!shareCalls.contains("SaveImageAndroidJNI:" + SNAPSHOT) && waited < SHARE_MOST_FRAMES) {
            frames(1);
            ++waited;
            shareCalls.addAll(HostCalls.take());
            // The writer runs by the clock, not by our frames: give each frame at least a
            // phone's time, more on a machine busy with other work.
            sleepWhileTheWriterWorks();
        }
        check("share hides the more button and hands over the snapshot",
                shareCalls.equals(List.of("hideMore", "SaveImageAndroidJNI:" + SNAPSHOT)),
                "got " + shareCalls);
        check("the snapshot lies in the host's writable folder when it is handed over",
                HostJniBridge.sharedFileExisted);
        seconds(0.5 - MARGIN_SECONDS - waited / (double) FRAMES_PER_SECOND);
        expectCalls("the more button stays hidden for half a second");
        seconds(2 * MARGIN_SECONDS);
        expectCalls("the more button comes back half a second after share", "showMore");

        seconds(2.1);
        tap(MENU_PLAY);
        expectCalls("the main menu's play picture opens character select", characterSelectCalls());
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        expectCalls("the page turn calls nothing");

        tap(BACK_BUTTON);
        expectCalls("the back button returns to the main menu", mainMenuCalls());
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);

        HostJniBridge.isAdColonyAdAvailable();
        HostJniBridge.isAdColonyAdAvailable();
        check("an available video ad is stored", settingsMatch(AD_AVAILABLE_TRUE));
        HostJniBridge.AdColonyVideoShown();
        check("a shown video ad is stored", settingsMatch(AD_AVAILABLE_FALSE));
        HostJniBridge.saveShareCallback();
        frames(1);
        expectCalls("the host's callbacks call nothing back");

        tap(MENU_PLAY);
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        expectCalls("character select again", characterSelectCalls());

        tap(SANTA_GIRL);
        expectCalls("the Santa girl hides the more button and her bath is made",
                bathCalls("Velmora_Level3_Dog_Bath"));
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        expectCalls("the page turn to the bath calls nothing");
        tap(BATH_CREAM_1);
        drag(new float[] {480, 420}, new float[] {700, 420});
        frames(2);
        expectCalls("a cream stroke in the bath calls nothing");
        tap(BATH_SALON);
        expectCalls("the bath's salon button opens her salon at once",
                atOnceCalls("Velmora_santa_female"));
        frames(1);
        drag(new float[] {420, 560}, new float[] {520, 560});
        frames(2);
        expectCalls("a comb stroke in the salon calls nothing");
        tap(SALON_DRESS_UP);
        expectCalls("the salon's dress-up button opens her dress-up room at once",
                atOnceCalls("Velmora_Level3_Dog_DressUp"));
        frames(1);
        wearAndTurnABand(GIRL_BAND);
        expectCalls("a band worn and turned calls nothing");
        tap(DRESS_UP_SALON);
        expectCalls("the dress-up room's salon button opens her salon at once",
                atOnceCalls("Velmora_santa_female"));
        frames(1);
        tap(SALON_BATH);
        expectCalls("the salon's bath button opens her bath at once",
                atOnceCalls("Velmora_Level3_Dog_Bath"));
        frames(1);
        tap(BATH_DRESS_UP);
        expectCalls("the bath's dress-up button opens her dress-up room at once",
                atOnceCalls("Velmora_Level3_Dog_DressUp"));
        frames(1);
        tap(DRESS_UP_HOME);
        expectCalls("the dress-up room's home button opens character select",
                characterSelectCalls());
        frames(2);

        tap(SANTA_MAN);
        expectCalls("the Santa man hides the more button and his bath is made",
                bathCalls("Velmora_Level4_Cat_Bath"));
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        tap(BATH_DRESS_UP);
        expectCalls("the bath's dress-up button opens his dress-up room at once",
                atOnceCalls("Velmora_Level4_Cat_DressUp"));
        frames(1);
        wearAndTurnABand(MAN_CLIP);
        tap(DRESS_UP_BATH);
        expectCalls("the dress-up room's bath button opens his bath at once",
                atOnceCalls("Velmora_Level4_Cat_Bath"));
        frames(1);
        tap(BATH_SALON);
        expectCalls("the bath's salon button opens his salon at once",
                atOnceCalls("Velmora_Level4_Cat_HairCut"));
        frames(1);
        HostJniBridge.handleHostMessage(CHANGE_LABEL);
        frames(2);
        expectCalls("the host's message in the salon opens character select",
                characterSelectCalls());

        HostJniBridge.handleHostMessage(CHANGE_LABEL);
        expectCalls("a host message waits for the next frame");
        frames(1);
        expectCalls("the message on character select opens the main menu", mainMenuCalls());

        HostJniBridge.handleHostMessage(CHANGE_LABEL);
        frames(2);
        expectCalls("the message on the main menu does nothing");

        HostJniBridge.handleHostMessage("not json");
        HostJniBridge.ScaleMyView("90");
        HostRenderer.nativeOnPause();
        frames(2);
        HostRenderer.nativeOnResume();
        frames(2);
        expectCalls("bad messages, view scaling and the life events call nothing");

        // The surface is made anew: same scene, nothing launched again.
        HostRenderer.nativeInit(SURFACE_WIDTH, SURFACE_HEIGHT);
        frames(2);
        expectCalls("a second renderer start launches nothing");

        if (loadRounds > 0) load();

        HostRenderer.nativeOnDestroy();
        expectCalls("ending the game calls nothing");
    }

    // From the main menu to the girl's salon, then rounds of the host's calls (view scales,
    // messages, the three callbacks) and of switches between her salon and dress-up room, each
    // made in a frame whose new screen reports itself to the host.
    private void load() {
        tap(MENU_PLAY);
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        tap(SANTA_GIRL);
        seconds(PAGE_TURN_SECONDS + MARGIN_SECONDS);
        tap(BATH_SALON);
        frames(1);
        HostCalls.take();
        String[] toRoom = atOnceCalls("Velmora_Level3_Dog_DressUp");
        String[] toSalon = atOnceCalls("Velmora_santa_female");
        int wrongRounds = 0;
        String firstWrong = "";
        long warmResident = 0;
        for (int round = 0; round < loadRounds; ++round) {
            if (round == loadRounds / LOAD_WARM_SHARE) warmResident = residentBytes();
            for (String scale : LOAD_SCALES) HostJniBridge.ScaleMyView(scale);
            for (String message : LOAD_MESSAGES) HostJniBridge.handleHostMessage(message);
            HostJniBridge.isAdColonyAdAvailable();
            HostJniBridge.AdColonyVideoShown();
            HostJniBridge.saveShareCallback();
            loadCallsIn += LOAD_SCALES.length + LOAD_MESSAGES.length + 3;
            List<String> expected = new ArrayList<>(List.of(toRoom));
            expected.addAll(List.of(toSalon));
            loadSwitch(SALON_DRESS_UP);
            loadSwitch(DRESS_UP_SALON);
            List<String> got = HostCalls.take();
            loadCallsOut += got.size();
            if (!got.equals(expected) && wrongRounds++ == 0)
                firstWrong = "round " + round + ": expected " + expected + ", got " + got;
        }
        check("every load round calls the host as the walk does", wrongRounds == 0,
                wrongRounds + " round(s) wrong, the first " + firstWrong);
        System.out.println("load: " + loadRounds + " rounds, " + loadCallsIn + " calls into the core, "
                + loadCallsOut + " calls into the host; resident " + warmResident / 1024
                + " KiB after a tenth, " + residentBytes() / 1024 + " KiB at the end");
    }

    // The process's resident memory, as the kernel counts it (0 where it cannot be read).
    private static long residentBytes() {
        try {
            String[] fields = Files.readString(Path.of("/proc/self/statm")).trim().split("\\s+");
            return Long.parseLong(fields[1]) * PAGE_BYTES;
        } catch (IOException | RuntimeException e) {
            return 0;
        }
    }

    // A tap on a screen's button and the frame that makes the next screen.
    private void loadSwitch(float[] button) {
        tap(button);
        frames(1);
        loadCallsIn += 3;
    }

    private String[] mainMenuCalls() {
        return withScreen(new String[] {"mainScreenTrue", "showMore"}, "Velmora_HelloWorld");
    }

    private String[] characterSelectCalls() {
        return withScreen(new String[] {"showInterstitialAd", "mainScreenFalse", "showMore"},
                "Velmora_level_sel");
    }

    private String[] bathCalls(String screen) {
        return withScreen(new String[] {"hideMore", "mainScreenFalse"}, screen);
    }

    // A play screen entered from another without a page turn: the more button is left alone.
    private String[] atOnceCalls(String screen) {
        return withScreen(new String[] {"mainScreenFalse"}, screen);
    }

    // Band 1 added, picked where it appears and turned for a fifth of a second.
    private static void wearAndTurnABand(float[] band) {
        tap(DRESS_UP_BAND_1);
        tap(band);
        float[] p = surfacePoint(DRESS_UP_TURN);
        HostRenderer.nativeTouchesBegin(FINGER, p[0], p[1]);
        frames(12);
        HostRenderer.nativeTouchesEnd(FINGER, p[0], p[1]);
    }

    private String[] withScreen(String[] calls, String screen) {
        List<String> all = new ArrayList<>(List.of(calls));
        if (hasSendScreen) all.add("sendScreen:" + screen);
        return all.toArray(new String[0]);
    }

    private static final int WRITER_MILLISECONDS_A_FRAME = 50;

    private static void sleepWhileTheWriterWorks() {
        try {
            Thread.sleep(WRITER_MILLISECONDS_A_FRAME);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) HostRenderer.nativeRender();
    }

    private static void seconds(double duration) {
        frames((int) Math.ceil(duration * FRAMES_PER_SECOND));
    }

    // A finger down and up on a design point, as the surface's pixels (origin top left).
    private static void tap(float[] design) {
        float[] p = surfacePoint(design);
        HostRenderer.nativeTouchesBegin(FINGER, p[0], p[1]);
        HostRenderer.nativeTouchesEnd(FINGER, p[0], p[1]);
    }

    // A finger down on one design point, one move and up on another.
    private static void drag(float[] from, float[] to) {
        float[] a = surfacePoint(from), b = surfacePoint(to);
        HostRenderer.nativeTouchesBegin(FINGER, a[0], a[1]);
        frames(1);
        HostRenderer.nativeTouchesMove(FINGER, b[0], b[1]);
        frames(1);
        HostRenderer.nativeTouchesEnd(FINGER, b[0], b[1]);
    }

    private static float[] surfacePoint(float[] design) {
        return new float[] {design[0] * SURFACE_WIDTH / DESIGN_WIDTH,
                (DESIGN_HEIGHT - design[1]) * SURFACE_HEIGHT / DESIGN_HEIGHT};
    }

    private boolean settingsMatch(Pattern pattern) throws IOException {
        Path settings = writable.resolve("settings.json");
        if (!Files.isRegularFile(settings)) return false;
        return pattern.matcher(Files.readString(settings, StandardCharsets.UTF_8)).find();
    }

    private void expectCalls(String what, String... expected) {
        List<String> got = HostCalls.take();
        check(what, got.equals(List.of(expected)), "expected " + List.of(expected) + ", got " + got);
    }

    private void check(String what, boolean ok) {
        check(what, ok, "not so");
    }

    private void check(String what, boolean ok, String detail) {
        if (ok) {
            System.out.println("ok: " + what);
            return;
        }
        ++failures;
        System.out.println("FAIL: " + what + ": " + detail);
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path p : paths.sorted(Comparator.reverseOrder()).toList()) Files.delete(p);
        }
    }
}
