package com.kavo5.lobby.wxapi;

public final class WXEntryActivity {
    public native void wxLogin(String accessToken, String openID);
}
