package bare;

/** Hands out an activity that has none of the methods. */
final class AppActivity {
    static Object getJavaActivity() { return new AppActivity(); }
}
