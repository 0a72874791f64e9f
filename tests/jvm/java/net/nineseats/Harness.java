package net.nineseats;

/** Loads the game library into this VM (its JNI_OnLoad runs) from the path the test gives. */
public final class Harness {
    private Harness() {}

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }
}
