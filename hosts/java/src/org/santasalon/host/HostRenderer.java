package org.santasalon.host;

/** The rendering thread's entries into the core, as a phone's engine glue makes them. */
public final class HostRenderer {
    private HostRenderer() {}

    static native boolean nativeSetPaths(String writableFolder, String assetFolder);

    static native void nativeInit(int width, int height);

    static native void nativeRender();

    static native void nativeTouchesBegin(int id, float x, float y);

    static native void nativeTouchesMove(int id, float x, float y);

    static native void nativeTouchesEnd(int id, float x, float y);

    static native void nativeOnBackPressed();

    static native void nativeOnPause();

    static native void nativeOnResume();

    /** Before the process ends: the core lets go of its game while its engine is whole. */
    static native void nativeOnDestroy();
}
