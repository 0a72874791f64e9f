package net.nineseats;

/** Stands for the host's renderer: tells the library its drawing surface was created. */
public final class StageRenderer {
    private StageRenderer() {}

    static native void nativeInit(int width, int height);

    public static void surfaceCreated(int width, int height) { nativeInit(width, height); }
}
