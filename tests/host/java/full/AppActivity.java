package com.brivanta.quorbit;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

// A host with every method. Each notes its call as "name(arguments)", and one that returns a text returns that note.
public class AppActivity {
    private static final String CAMERA = "caf\u00e9 \ud83d\udcf7";

    private static final List<WeakReference<Object>> texts = new ArrayList<>();
    private static String lastCall = "";
    private static boolean throwing;
    private static boolean returningNull;

    static native void onAdsCallback(String placement, int event, boolean rewarded, boolean spare);
    static native void onSignCallback(boolean signedIn);
    static native void onPurchaseCallback(int event, String text);
    static native void onFacebookCallback(boolean ok, String text);

    public static boolean checkInternetConnected() { return note() != null; }
    public static boolean isInternetAvailable() { return note() != null; }
    public static boolean showBanner() { return note() != null; }
    public static boolean isLoadedBanner() { return note() != null; }
    public static boolean isSignedIn() { return note() != null; }
    public static boolean facebookCheckLogin() { return note() != null; }
    public static boolean isReadyAds(String placement) { return note(placement) != null; }

    public static String getStore() { return note(); }
    public static String getUniqueIdentifier() { return note(); }
    public static String getUserAgent() { return note(); }
    public static String getCountry() { return note(); }
    public static String getLanguage() { return note(); }
    public static String getAppVersion() { return note(); }
    public static String getAppPage() { return note(); }
    public static String getAppName() { return note(); }
    public static String getPackageIdentifier() { return note(); }
    public static String getLocalPath() { return note(); }
    public static String getPlayerID() { return note(); }
    public static String facebookGetAccessToken() { return note(); }

    public static String getPlayerAccountField(String field) { return note(field); }
    public static String encode(String key, String text) { return note(key, text); }
    public static String decode(String key, String text) { return note(key, text); }

    public static void requestReview() { note(); }
    public static void openReviewPage() { note(); }
    public static void initAds() { note(); }
    public static void hideBanner() { note(); }
    public static void initGameCenter() { note(); }
    public static void signin() { note(); }
    public static void showAchievements() { note(); }
    public static void initFacebook() { note(); }
    public static void facebookLogin() { note(); }
    public static void facebookLogout() { note(); }
    public static void initInapp() { note(); }
    public static void restoreInapp() { note(); }
    public static void fbEventPlayCount() { note(); }

    public static void sendSupportMail(String text) { note(text); }
    public static void openURL(String text) { note(text); }
    public static void sharedInvite(String text) { note(text); }
    public static void facebookShareDialog(String text) { note(text); }
    public static void cacheAds(String text) { note(text); }
    public static void playAds(String text) { note(text); }
    public static void showLeaderboard(String text) { note(text); }
    public static void buyInapp(String text) { note(text); }
    public static void errorLog(String text) { note(text); }

    public static void fetchUserInfo(int number) { note(number); }
    public static void playVibration(int number) { note(number); }
    public static void FIRAppEvent(int number) { note(number); }
    public static void fbEventStage(int number) { note(number); }
    public static void fbEventLandmark(int number) { note(number); }
    public static void fbEventBuyHint(int number) { note(number); }
    public static void fbEventBuyLife(int number) { note(number); }

    public static void submitLeaderboard(String id, int number) { note(id, number); }
    public static void submitAchieved(String id, int number) { note(id, number); }
    public static void setCrashlyics(String id, int number) { note(id, number); }

    public static void sharedImageAndURL(String text, String image) { note(text, image); }
    public static void paymentLog(String a, String b, String c) { note(a, b, c); }

    private static String note(Object... arguments) {
        StringJoiner call = new StringJoiner(",", new Throwable().getStackTrace()[1].getMethodName() + "(", ")");
        for (Object argument : arguments) {
            call.add(argument.toString());
            if (argument instanceof String)
                texts.add(new WeakReference<>(argument));
        }
        lastCall = call.toString();
        if (throwing)
            throw new IllegalStateException();

        String result = new String(lastCall);
        texts.add(new WeakReference<>(result));
        return returningNull ? null : result;
    }

    // What the test calls.

    static void load() { System.load(System.getProperty("game")); }
    static void startThrowing() { throwing = true; }
    static void startReturningNull() { returningNull = true; }
    static void behave() { throwing = returningNull = false; }
    static String lastCall() { return lastCall; }
    static String gotTheCamera() { return String.valueOf(lastCall.contains(CAMERA)); }

    static String textsStillHeld() {
        System.gc();
        return String.valueOf(texts.stream().filter(text -> text.get() != null).count());
    }

    static void answerAll() {
        onAdsCallback(CAMERA, 4, true, false);
        onSignCallback(true);
        onPurchaseCallback(5, null);
        onFacebookCallback(false, "half \ud83d");
    }
}
