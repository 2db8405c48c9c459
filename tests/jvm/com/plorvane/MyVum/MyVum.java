package com.plorvane.MyVum;

// Stands in for the host activity: records every call the native side makes, in order.
public class MyVum {
    private static final StringBuilder calls = new StringBuilder();
    private static final MyVum instance = new MyVum();

    private static MyVum record(String call) {
        if (calls.length() > 0) calls.append('|');
        calls.append(call);
        return instance;
    }

    public static String takeCalls() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }

    public static MyVum showMore() { return record("showMore()"); }
    public static MyVum hideMore() { return record("hideMore()"); }
    public static MyVum mainScreenTrue() { return record("mainScreenTrue()"); }
    public static MyVum mainScreenFalse() { return record("mainScreenFalse()"); }
    public static MyVum getInstance() { return record("getInstance()"); }
    public static void call_multilang(String language) { record("call_multilang(" + language + ")"); }
    public static MyVum getAd() { return record("getAd()"); }
    public static MyVum getNothing() { record("getNothing()"); return null; }
    public void adshow() { record("adshow()"); }
    public static MyVum fail() {
        record("fail()");
        throw new IllegalStateException("host failure");
    }
}
