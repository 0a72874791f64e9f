package net.nineseats;

/** Stands for the host activity: registers itself and records every call the library makes. */
public class NineSeatsActivity {
    static native void initServerHelper(Object activity, Object facebookHelper);

    public static void register(NineSeatsActivity activity) {
        initServerHelper(activity, new Object());
    }

    private static void r(String call) { Recorder.record(call); }
    private static String q(String s) { return Recorder.quote(s); }

    public void showShelf() { r("showShelf()"); }
    public void hideShelf() { r("hideShelf()"); }
    public void closeShelf() { r("closeShelf()"); }
    public void isShelfOpenOnStartTrue() { r("isShelfOpenOnStartTrue()"); }
    public void isShelfOpenOnStartFalse() { r("isShelfOpenOnStartFalse()"); }
    public void setMenuOpened() { r("setMenuOpened()"); }
    public void setMenuClosed() { r("setMenuClosed()"); }
    public void exitGame() { r("exitGame()"); }
    public void openFeedBackDialog() { r("openFeedBackDialog()"); }
    public void openPlayStore() { r("openPlayStore()"); }
    public void showLeaderboardSum() { r("showLeaderboardSum()"); }
    public void showLeaderboardTop() { r("showLeaderboardTop()"); }
    public void showLeaderboardLast() { r("showLeaderboardLast()"); }
    public void sendScore(String name, long score) { r("sendScore(" + q(name) + "," + score + ")"); }
    public void setMultitouchEnabled(boolean enabled) { r("setMultitouchEnabled(" + enabled + ")"); }
    public void toast(String text) { r("toast(" + q(text) + ")"); }
    public void openUrl(String url) { r("openUrl(" + q(url) + ")"); }
    public void shareImage(String a, String b, String c) { r("shareImage(" + q(a) + "," + q(b) + "," + q(c) + ")"); }
    public String copyFileToStorage(String a, String b) {
        r("copyFileToStorage(" + q(a) + "," + q(b) + ")");
        return "/storage/" + b;
    }
    public void openApplicationDetails(String a, String b) { r("openApplicationDetails(" + q(a) + "," + q(b) + ")"); }
    public void openSMSApp(String a, String b) { r("openSMSApp(" + q(a) + "," + q(b) + ")"); }
    public void openEmailApp(String a, String b, String c) { r("openEmailApp(" + q(a) + "," + q(b) + "," + q(c) + ")"); }
    public void subscribeForNotifications(long id) { r("subscribeForNotifications(" + id + ")"); }
    public void showAdMobBanner() { r("showAdMobBanner()"); }
    public void hideAdMobBanner() { r("hideAdMobBanner()"); }
    public void reloadAdMobBanner() { r("reloadAdMobBanner()"); }
    public void loadInterstitialAd() { r("loadInterstitialAd()"); }
    public void showInterstitialAdIfReady() { r("showInterstitialAdIfReady()"); }
    public void showVundlePubAds() { r("showVundlePubAds()"); }
    public void playAdditionalBackgroundMusic(String path, boolean loop) {
        r("playAdditionalBackgroundMusic(" + q(path) + "," + loop + ")");
    }
    public void stopAdditionalBackgroundMusic() { r("stopAdditionalBackgroundMusic()"); }
    public void pauseAdditionalBackgroundMusic() { r("pauseAdditionalBackgroundMusic()"); }
    public void resumeAdditionalBackgroundMusic() { r("resumeAdditionalBackgroundMusic()"); }
    public void setAdditionalBackgroundMusicVolume(float volume) { r("setAdditionalBackgroundMusicVolume(" + volume + ")"); }
    public boolean isAdditionalBackgroundMusicPlaying() {
        r("isAdditionalBackgroundMusicPlaying()");
        return true;
    }
    // No getAppVesion: the library must answer empty for a missing getter.
    public String getDeviceName() {
        r("getDeviceName()");
        return "Pixel \uD83D\uDE00";
    }
    public String getOSVersion() {
        r("getOSVersion()");
        return null;
    }
    public String getLanguage() {
        r("getLanguage()");
        return "fr-\u00e9";
    }
}
