package org.santasalon.host;

import java.nio.file.Files;
import java.nio.file.Path;

/** The share sheet, and the core's entries for the host's callbacks and messages. */
public final class HostJniBridge {
    /** The folder the host gave the core to write in. */
    static Path writableFolder;
    /** Whether the file named by the last share request lay in that folder at the time. */
    static boolean sharedFileExisted = false;

    private HostJniBridge() {}

    public static void SaveImageAndroidJNI(String fileName) {
        HostCalls.record("SaveImageAndroidJNI", fileName);
        sharedFileExisted = writableFolder != null && Files.isRegularFile(writableFolder.resolve(fileName));
    }

    static native void isAdColonyAdAvailable();

    static native void AdColonyVideoShown();

    static native void saveShareCallback();

    static native void ScaleMyView(String percent);

    static native void handleHostMessage(String json);
}
