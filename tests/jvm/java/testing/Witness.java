package testing;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Notes the calls that the client makes, and the objects that pass through its hands. */
public final class Witness {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    public static synchronized <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }

    /** A copy that nothing else refers to. */
    public static String fresh(String text) {
        return text == null ? null : watch(new String(text));
    }

    public static synchronized void note(String method, String... arguments) {
        Arrays.stream(arguments).forEach(Witness::watch);
        calls.add(method + Arrays.toString(arguments));
    }

    public static RuntimeException failure(String... arguments) {
        Arrays.stream(arguments).forEach(Witness::watch);
        return watch(new UnsupportedOperationException());
    }

    static synchronized String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    static synchronized String takeSurvivors() {
        System.gc();
        String count = watched.stream().filter(object -> object.get() != null).count() + " of " + watched.size();
        watched.clear();
        return count;
    }
}
