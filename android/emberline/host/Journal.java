package emberline.host;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;

/** The latest calls that the stand-ins received, kept in memory so that tests can look at them. */
public final class Journal {
    private static final int CAPACITY = 200;
    private static final Deque<String> calls = new ArrayDeque<>();

    private Journal() {}

    public static synchronized void note(String method, Object... arguments) {
        if (calls.size() == CAPACITY) {
            calls.removeFirst();
        }
        calls.addLast(method + Arrays.toString(arguments));
    }

    /** The calls since the last time, one a line, as in "logout[True]". */
    public static synchronized String take() {
        String text = String.join("\n", calls);
        calls.clear();
        return text;
    }
}
