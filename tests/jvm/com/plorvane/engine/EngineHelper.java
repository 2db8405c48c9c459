package com.plorvane.engine;

// Stands in for the host's engine helper: answers with the folders and the language the test
// hands over as system properties, and records the links the native side asks it to open and its
// requests for the keyboard.
public class EngineHelper {
    private static final StringBuilder calls = new StringBuilder();

    public static String takeCalls() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }

    public static String getFilesDir() { return System.getProperty("myvum.files"); }
    public static String getAssetDir() { return System.getProperty("myvum.assets"); }
    public static String getDeviceLanguage() { return System.getProperty("myvum.language"); }

    private static void record(String call) {
        if (calls.length() > 0) calls.append('|');
        calls.append(call);
    }

    public static void openURL(String url) { record("openURL(" + url + ")"); }
    public static void showKeyboard(int inputMode, int returnKey) {
        record("showKeyboard(" + inputMode + "," + returnKey + ")");
    }
    public static void hideKeyboard() { record("hideKeyboard()"); }
}
