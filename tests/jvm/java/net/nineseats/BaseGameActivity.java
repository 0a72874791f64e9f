package net.nineseats;

/** Stands for the game activity: registers itself, forwards its life cycle, records calls. */
public class BaseGameActivity {
    static native void nativeInit(BaseGameActivity activity);
    native void nativeOnActivityCreated(Object activity, Object savedState);
    native void nativeOnActivityStarted(Object activity);
    native void nativeOnActivityResumed(Object activity);
    native void nativeOnActivityPaused(Object activity);
    native void nativeOnActivityStopped(Object activity);
    native void nativeOnActivityDestroyed(Object activity);
    native void nativeOnActivitySaveInstanceState(Object activity, Object bundle);
    native void nativeOnActivityResult(Object activity, int requestCode, int resultCode, Object data);
    native String nativePlatform();

    public static void register(BaseGameActivity activity) { nativeInit(activity); }

    /** One pass through every life-cycle entry point. */
    public void runLifeCycle() {
        Object bundle = new Object();
        nativeOnActivityCreated(this, bundle);
        nativeOnActivityStarted(this);
        nativeOnActivityResumed(this);
        nativeOnActivityPaused(this);
        nativeOnActivitySaveInstanceState(this, bundle);
        nativeOnActivityResult(this, 7, -1, null);
        nativeOnActivityStopped(this);
        nativeOnActivityDestroyed(this);
    }

    public void create() { nativeOnActivityCreated(this, null); }

    public String platform() { return nativePlatform(); }

    private static void r(String call) { Recorder.record(call); }
    private static String q(String s) { return Recorder.quote(s); }

    public void ping() { r("ping()"); }
    public void pingText(String text) { r("pingText(" + q(text) + ")"); }
    public void pingFlag(boolean flag) { r("pingFlag(" + flag + ")"); }
    public void setAmazonBannerVisible(boolean visible) { r("setAmazonBannerVisible(" + visible + ")"); }
    public void showAmazonBannerFullscreen() { r("showAmazonBannerFullscreen()"); }
    public void testKey(String key) { r("testKey(" + q(key) + ")"); }
    public void setGoogleAdmobBannerVisible(boolean visible) { r("setGoogleAdmobBannerVisible(" + visible + ")"); }
    public void requestGoogleAdmobBannerFullscreen() { r("requestGoogleAdmobBannerFullscreen()"); }
    public void showGoogleAdmobBannerFullscreen() { r("showGoogleAdmobBannerFullscreen()"); }
    public boolean isPlayServicesAvailable() {
        r("isPlayServicesAvailable()");
        return true;
    }
}
