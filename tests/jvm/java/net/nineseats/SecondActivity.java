package net.nineseats;

/** A host activity registered after the first one; its shelf call says which one it is. */
public class SecondActivity extends NineSeatsActivity {
    @Override
    public void showShelf() { Recorder.record("second.showShelf()"); }

    public static void registerSecond() { initServerHelper(new SecondActivity(), new Object()); }
}
