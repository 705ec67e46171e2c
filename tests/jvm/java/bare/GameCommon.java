package bare;

/** Has none of the methods; one name is there with another signature. */
final class GameCommon {
    static void setScreenBrightness(double value) { testing.Witness.note("setScreenBrightness"); }
}
