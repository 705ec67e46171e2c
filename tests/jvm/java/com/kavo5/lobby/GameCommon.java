package com.kavo5.lobby;

import testing.Witness;

public final class GameCommon {
    public static String phone;
    private static float brightness = 1;

    static String getMobileImei() { return Witness.fresh("860000000000017"); }
    static String getAndroidInfo() { return Witness.fresh("android|device|sim|wlan|bluetooth|phone|9"); }
    static String getMobilePhoneNum() { return Witness.fresh(phone); }
    static float getScreenBrightness() { return brightness; }
    static void setScreenBrightness(float value) { brightness = value; }
}
