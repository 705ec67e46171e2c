package throwing;

import static testing.Witness.failure;

final class GameCommon {
    static String getMobileImei() { throw failure(); }
    static String getAndroidInfo() { throw failure(); }
    static String getMobilePhoneNum() { throw failure(); }
    static float getScreenBrightness() { throw failure(); }
    static void setScreenBrightness(float value) { throw failure(); }
}
