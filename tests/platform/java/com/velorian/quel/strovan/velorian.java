package com.velorian.quel.strovan;

/** Stands in for the app's main class and notes the calls it gets. It lacks showVideoAd, and its starGame throws. */
public class velorian {
    static {
        System.loadLibrary("velor");
    }

    private static final StringBuffer calls = new StringBuffer();

    private static void note(String call) { calls.append(call).append(';'); }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void openDialogShare(int a, int b, int c, int d) { note("share " + a + " " + b + " " + c + " " + d); }
    public static void openDialogInvite() { note("invite"); }
    public static void openAuto(int on) { note("auto " + on); }
    public static void addInterstitialAd() { note("prepare"); }
    public static void showInterstitialAd() { note("interstitial"); }
    public static void addAds() { note("banner"); }
    public static void addAds2() { note("banner2"); }
    public static void removeAds() { note("no banner"); }
    public static void addExit() { note("exit"); }
    public static void starGame() { throw new IllegalStateException("no store"); }

    public static void postMessageToFB(String text) {
        note("post " + text.codePointCount(0, text.length()) + " " + Integer.toHexString(text.codePointAt(2)));
    }

    /** Answers with every callback, from a thread of its own. */
    public static void getLanguge(int unused) throws InterruptedException {
        Thread thread = new Thread(() -> {
            setLangugeCppFunction(1);
            setActCppFunction(99);
            addFacebookCppFunction(7);
            addFacebookLoginCppFunction(3, "Vi\u1ec7t \ud83d\udde1", null);
            addSaveCppFunction();
        });
        thread.start();
        thread.join();
    }

    private static native void setLangugeCppFunction(int language);
    private static native void setActCppFunction(int act);
    private static native void addFacebookCppFunction(int value);
    private static native void addFacebookLoginCppFunction(int value, String first, String second);
    private static native void addSaveCppFunction();
}
