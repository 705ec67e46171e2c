package testing;

import com.kavo5.lobby.AppActivity;
import com.kavo5.lobby.GameCommon;
import com.kavo5.lobby.wxapi.WXEntryActivity;
import java.util.Arrays;

/** What the tests do on the Java side. */
final class Script {
    private static Thread weChat;

    static String run(String step, String[] arguments) {
        try {
            return toAscii(String.valueOf(perform(step, arguments)));
        } catch (InterruptedException | RuntimeException | LinkageError thrown) {
            return thrown.toString();
        }
    }

    private static Object perform(String step, String[] arguments) throws InterruptedException {
        switch (step) {
            case "reset" -> reset();
            case "setPhoneUnits" -> GameCommon.phone = fromUnits(arguments);
            case "dropPhone" -> GameCommon.phone = null;
            case "spoilActivity" -> AppActivity.fault = arguments[0];
            case "load" -> System.loadLibrary("gamehall");
            case "init" -> AppActivity.nativeInit(Arrays.copyOfRange(arguments, 1, arguments.length), arguments[0]);
            case "background" -> AppActivity.nativeSetInBackground(true);
            case "foreground" -> AppActivity.nativeSetInBackground(false);
            case "end" -> AppActivity.nativeEnd();
            case "authorise" -> authorise(arguments[0], arguments[1]);
            case "awaitWeChat" -> weChat.join();
            default -> {
                return ask(step);
            }
        }
        return "done";
    }

    private static Object ask(String question) {
        return switch (question) {
            case "calls" -> Witness.takeCalls();
            case "survivors" -> Witness.takeSurvivors();
            case "launch" -> AppActivity.nativeLaunch();
            case "frame" -> AppActivity.nativeFrame(1.0 / 60);
            default -> throw new AssertionError(question);
        };
    }

    private static void reset() {
        GameCommon.phone = "13800138000";
        AppActivity.fault = "";
        Witness.takeCalls();
        Witness.takeSurvivors();
    }

    private static void authorise(String accessToken, String openId) {
        weChat = new Thread(() -> new WXEntryActivity().wxLogin(accessToken, openId));
        weChat.start();
    }

    private static String fromUnits(String[] units) {
        StringBuilder text = new StringBuilder();
        for (String unit : units)
            text.append((char) Integer.parseInt(unit, 16));
        return text.toString();
    }

    private static String toAscii(String text) {
        StringBuilder ascii = new StringBuilder();
        for (char unit : text.toCharArray())
            ascii.append(unit >= ' ' && unit <= '~' ? String.valueOf(unit) : "<" + Integer.toHexString(unit) + ">");
        return ascii.toString();
    }
}
