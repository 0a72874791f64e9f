package net.nineseats;

/** Stands for the static helper class the library asks for the device id. */
public final class ZQServerLib {
    private ZQServerLib() {}

    public static String getDeviceId() {
        Recorder.record("getDeviceId()");
        return "device-\u4e2d";
    }
}
