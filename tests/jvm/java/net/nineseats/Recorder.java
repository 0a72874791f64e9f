package net.nineseats;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** Every call the stand-in host classes receive, as one line each, for the native test to read. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static String throwingMethod = "";

    private Recorder() {}

    static synchronized void record(String call) {
        calls.add(call);
        if (call.startsWith(throwingMethod + "(") && !throwingMethod.isEmpty()) {
            throwingMethod = "";
            throw new IllegalStateException("thrown on purpose by " + call);
        }
    }

    /** The next call of the named method throws after being recorded. */
    public static synchronized void throwOnNext(String method) {
        throwingMethod = method;
    }

    /** The lines recorded since the last drain, joined by newlines, as standard UTF-8. */
    public static synchronized byte[] drain() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined.getBytes(StandardCharsets.UTF_8);
    }

    static String quote(String s) {
        return s == null ? "null" : "\"" + s + "\"";
    }
}
