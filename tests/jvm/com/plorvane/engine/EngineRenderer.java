package com.plorvane.engine;

// Stands in for the host's renderer class: loads the native library named by the system property
// "myvum.native" and declares the entry points it registers, with the host's signatures.
public class EngineRenderer {
    static { System.load(System.getProperty("myvum.native")); }

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native boolean nativeMessage(String name, String json);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeKeyboardReturn();
}
