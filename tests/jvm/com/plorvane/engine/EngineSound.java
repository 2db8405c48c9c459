package com.plorvane.engine;

// Stands in for the host's sound side (a media player for the music, a sound pool for effects):
// records every call in order, file paths shortened to their last part.
public class EngineSound {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean musicPlaying = false;
    private static int nextEffect = 1;

    public static String takeCalls() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }

    private static void record(String call) {
        if (calls.length() > 0) calls.append('|');
        calls.append(call);
    }

    private static String name(String path) { return path.substring(path.lastIndexOf('/') + 1); }

    public static void preloadMusic(String path) { record("preloadMusic(" + name(path) + ")"); }
    public static void playMusic(String path, boolean loop) {
        musicPlaying = true;
        record("playMusic(" + name(path) + "," + loop + ")");
    }
    public static void stopMusic(boolean release) { musicPlaying = false; record("stopMusic(" + release + ")"); }
    public static void pauseMusic() { record("pauseMusic()"); }
    public static void resumeMusic() { record("resumeMusic()"); }
    public static void rewindMusic() { record("rewindMusic()"); }
    public static boolean isMusicPlaying() { return musicPlaying; }
    public static void setMusicVolume(float volume) { record("setMusicVolume(" + volume + ")"); }
    public static int playEffect(String path, boolean loop) {
        record("playEffect(" + name(path) + "," + loop + ")");
        return nextEffect++;
    }
    public static void pauseEffect(int id) { record("pauseEffect(" + id + ")"); }
    public static void pauseAllEffects() { record("pauseAllEffects()"); }
    public static void resumeEffect(int id) { record("resumeEffect(" + id + ")"); }
    public static void resumeAllEffects() { record("resumeAllEffects()"); }
    public static void stopEffect(int id) { record("stopEffect(" + id + ")"); }
    public static void stopAllEffects() { record("stopAllEffects()"); }
    public static void setEffectsVolume(float volume) { record("setEffectsVolume(" + volume + ")"); }
    public static void preloadEffect(String path) { record("preloadEffect(" + name(path) + ")"); }
    public static void unloadEffect(String path) { record("unloadEffect(" + name(path) + ")"); }
}
