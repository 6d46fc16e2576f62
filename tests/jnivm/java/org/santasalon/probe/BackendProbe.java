package org.santasalon.probe;

/** Static methods of every shape the core's JNI backend passes, for its tests. */
public final class BackendProbe {
    static String lastText = "";

    private BackendProbe() {}

    public static boolean negate(boolean value) {
        return !value;
    }

    public static int twice(int value) {
        return 2 * value;
    }

    public static float half(float value) {
        return value / 2;
    }

    public static String echo(String text) {
        return "echo:" + text;
    }

    public static int codePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    public static int liveThreads() {
        return Thread.getAllStackTraces().size();
    }

    public static void remember(String text) {
        lastText = text;
    }

    public static String last() {
        return lastText;
    }

    public static int mixed(int whole, float part, boolean flag, String text) {
        return whole + Math.round(part) + (flag ? 100 : 0) + text.length();
    }

    public static Object anything() {
        return new Object();
    }

    public static void fail() {
        throw new IllegalArgumentException("probe failure");
    }

    public static String failWithoutText() {
        throw new SilentFailure();
    }

    /** A throwable whose toString() itself throws. */
    static final class SilentFailure extends RuntimeException {
        private static final long serialVersionUID = 1L;

        @Override
        public String toString() {
            throw new IllegalStateException("no text either");
        }
    }
}
