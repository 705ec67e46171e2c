package throwing;

import static testing.Witness.failure;

final class AppActivity {
    static Object getJavaActivity() { return testing.Witness.watch(new AppActivity()); }

    void setClipboard(String text) { throw failure(text); }
    void Alipay(String a, String b, String c, String d) { throw failure(a, b, c, d); }
    void Wxpay(String a, String b, String c, String d) { throw failure(a, b, c, d); }
    boolean WXlogin() { throw failure(); }
}
