package com.kavo5.lobby;

import testing.Witness;

public final class AppActivity {
    public static String fault;

    public static native void nativeInit(String[] resourceFolders, String dataFolder);
    public static native boolean nativeLaunch();
    public static native boolean nativeFrame(double seconds);
    public static native void nativeSetInBackground(boolean inBackground);
    public static native void nativeEnd();

    static Object getJavaActivity() {
        return switch (fault) {
            case "null" -> null;
            case "stranger" -> new Object();
            case "throw" -> throw Witness.failure();
            default -> Witness.watch(new AppActivity());
        };
    }

    void setClipboard(String text) { Witness.note("setClipboard", text); }
    void Alipay(String a, String b, String c, String d) { Witness.note("Alipay", a, b, c, d); }
    void Wxpay(String a, String b, String c, String d) { Witness.note("Wxpay", a, b, c, d); }

    boolean WXlogin() {
        Witness.note("WXlogin");
        return true;
    }
}
