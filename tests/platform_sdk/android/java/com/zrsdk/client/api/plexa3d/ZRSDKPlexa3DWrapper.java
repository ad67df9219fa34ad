package com.zrsdk.client.api.plexa3d;

import emberline.host.GameActivity;

/** An awkward platform side: it lacks most methods, throws, and answers what the test sets. */
public final class ZRSDKPlexa3DWrapper {
    private static String answer;

    public static ZRSDKPlexa3DWrapper getInstance() {
        return new ZRSDKPlexa3DWrapper();
    }

    public static void setAnswer(String text) {
        answer = text;
    }

    public String getUserState() {
        return answer;
    }

    public String hasPackedChannel() {
        return answer;
    }

    public String getDeviceId() {
        return answer;
    }

    public boolean headsetAvailable() {
        throw new IllegalStateException("no audio service");
    }

    /** Answers from a thread of its own, with a text that the message has no use for. */
    public void login(String options) throws InterruptedException {
        Thread thread = new Thread(
            () -> GameActivity.sendMessage("ZRSDKCallbackWrapper", "OnLoginCancel", null));
        thread.start();
        thread.join();
    }
}
