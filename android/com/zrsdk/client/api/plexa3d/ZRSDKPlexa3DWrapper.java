package com.zrsdk.client.api.plexa3d;

import static java.nio.charset.StandardCharsets.UTF_8;

import emberline.host.GameActivity;
import emberline.host.Journal;
import java.util.Base64;

/**
 * Stands in for the platform-side SDK. It logs one local adult in, notes every call in the
 * {@link Journal}, and reports failure for whatever would need a real service, such as a payment.
 */
public final class ZRSDKPlexa3DWrapper {
    private static final ZRSDKPlexa3DWrapper INSTANCE = new ZRSDKPlexa3DWrapper();

    private static final String RECEIVER = "ZRSDKCallbackWrapper";
    private static final String CHANNEL_ID = "pelorin";
    private static final String APP_ID = "emberline";
    private static final String DEVICE_ID = "local-device";
    private static final String USER_ID = "local";
    private static final String NO_SERVICE = "Not available without the platform service";

    private static final int SUCCESS = 0;
    private static final int PERMISSION_REFUSED = 1600;
    private static final int PAY_FAILED = 2000;
    private static final int OTHER_ERROR = 9999;
    private static final int VERIFIED_ADULT = 2;
    private static final int SECONDS_PER_DAY = 24 * 60 * 60;

    private ZRSDKPlexa3DWrapper() {}

    public static ZRSDKPlexa3DWrapper getInstance() {
        return INSTANCE;
    }

    // The session.

    public void setCallback() {
        Journal.note("setCallback");
        answer("OnInitSuccess", "");
    }

    public void login(String options) {
        Journal.note("login", options);
        String authInfo =
            Json.object("uid", USER_ID, "deviceId", DEVICE_ID, "channelId", CHANNEL_ID);
        answer("OnLoginSuccess", Base64.getEncoder().encodeToString(authInfo.getBytes(UTF_8)));
    }

    public void logout(String clearToken) {
        Journal.note("logout", clearToken);
        answer("OnLogoutSuccess", "");
    }

    public void exit() {
        Journal.note("exit");
        answer("OnNoChannelExit", "");
    }

    public void switchAccount(String options) {
        Journal.note("switchAccount", options);
    }

    public String callZRMethod(String methodName, String args, String callbackName) {
        Journal.note("callZRMethod", methodName, args, callbackName);
        boolean known = isKnown(methodName);
        answer("OnZRGenericCallBack",
            Json.object("code", known ? SUCCESS : OTHER_ERROR, "methodName", callbackName, "result",
                known ? adultSession() : NO_SERVICE));
        return "";
    }

    public boolean isMethodSupport(String methodName) {
        Journal.note("isMethodSupport", methodName);
        return isKnown(methodName);
    }

    // The channel and the device.

    public String getChannelId() {
        Journal.note("getChannelId");
        return CHANNEL_ID;
    }

    public String getAdChannelId() {
        Journal.note("getAdChannelId");
        return "";
    }

    public String getDeviceId() {
        Journal.note("getDeviceId");
        return DEVICE_ID;
    }

    public String getZRAppId() {
        Journal.note("getZRAppId");
        return APP_ID;
    }

    public String hasPackedChannel() {
        Journal.note("hasPackedChannel");
        return "true";
    }

    public String getAppDownloadUrl() {
        Journal.note("getAppDownloadUrl");
        return null;
    }

    public String getToken() {
        Journal.note("getToken");
        return null;
    }

    public boolean headsetAvailable() {
        Journal.note("headsetAvailable");
        return false;
    }

    public void setConfigProperties(String properties) {
        Journal.note("setConfigProperties", properties);
    }

    public void switchLanguage(String language) {
        Journal.note("switchLanguage", language);
    }

    public void requestPermissions(String permissions) {
        Journal.note("requestPermissions", permissions);
        for (String permission : Json.words(permissions)) {
            GameActivity.current().askFor(permission);
            if (GameActivity.current().hasPermission(permission)) {
                answer("OnRequestPermissionSuccess", permission);
            } else {
                answer("OnRequestPermissionFail",
                    Json.object("code", PERMISSION_REFUSED, "permissionName", permission));
            }
        }
    }

    public void openSystemSettings() {
        Journal.note("openSystemSettings");
        GameActivity.current().openSettings();
    }

    public void scanQRCode(String options) {
        Journal.note("scanQRCode", options);
    }

    // The account.

    public void openUserCenter() {
        Journal.note("openUserCenter");
    }

    public void bindAccount(String options) {
        Journal.note("bindAccount", options);
    }

    public String getUserState() {
        Journal.note("getUserState");
        return Integer.toString(VERIFIED_ADULT);
    }

    public void getAccountBindState() {
        Journal.note("getAccountBindState");
    }

    public void getAccountBehavior() {
        Journal.note("getAccountBehavior");
        refuse("OnGetAccountBehaviorFail", OTHER_ERROR);
    }

    public void sendCaptcha(String bindMobileInfo) {
        Journal.note("sendCaptcha", bindMobileInfo);
        refuse("OnSendBindCaptchaFail", OTHER_ERROR);
    }

    public void bindMobile(String bindMobileInfo, String captcha) {
        Journal.note("bindMobile", bindMobileInfo, captcha);
        refuse("OnBindMobileFail", OTHER_ERROR);
    }

    public void getBindInfoByUid(String uid) {
        Journal.note("getBindInfoByUid", uid);
        refuse("OnGetBindInfoByUid", OTHER_ERROR);
    }

    public void getBindInfoByMobile(String phoneNumber) {
        Journal.note("getBindInfoByMobile", phoneNumber);
        refuse("OnGetBindInfoByMobile", OTHER_ERROR);
    }

    public void deleteAccount() {
        Journal.note("deleteAccount");
    }

    public void resetPassword() {
        Journal.note("resetPassword");
    }

    // The store.

    public void pay(String payInfo) {
        Journal.note("pay", payInfo);
        refuse("OnPayFail", PAY_FAILED);
    }

    public void exchangeGiftCode(String uid, String roleId, String zoneId, String serverId,
        String cdkey, String dispatchUrl, String customInfo) {
        Journal.note(
            "exchangeGiftCode", uid, roleId, zoneId, serverId, cdkey, dispatchUrl, customInfo);
        refuse("OnExchangeGiftCodeFail", OTHER_ERROR);
    }

    public void getProductsInfo(String productIds) {
        Journal.note("getProductsInfo", productIds);
        answer("OnProductsInfo", "{\"code\":0,\"msg\":\"\",\"jsonParams\":[]}");
    }

    // The community.

    public void share(String shareInfo) {
        Journal.note("share", shareInfo);
        answer("OnShareFail", NO_SERVICE);
    }

    public void openZrQuestionnaire(int widthPercent, int heightPercent) {
        Journal.note("openZrQuestionnaire", widthPercent, heightPercent);
        answer("OnDoFinishQuestionnaire", "");
    }

    public void refreshQuestionnaireByQuestInfo(String roleInfo, String questInfo) {
        Journal.note("refreshQuestionnaireByQuestInfo", roleInfo, questInfo);
        answer("OnDoFreshQuestionnaire", "");
    }

    public boolean joinQQGroup(String keyAndGroup) {
        Journal.note("joinQQGroup", keyAndGroup);
        return false;
    }

    public void followWeibo(String weiboId) {
        Journal.note("followWeibo", weiboId);
    }

    public void writeReview() {
        Journal.note("writeReview");
    }

    public void onlineService() {
        Journal.note("onlineService");
    }

    public void openWebActivity(
        String uid, String activityType, String roleId, String zoneId, String serverId) {
        Journal.note("openWebActivity", uid, activityType, roleId, zoneId, serverId);
    }

    public void openAnnounce() {
        Journal.note("openAnnounce");
        answer("OnAnnounceResult", Json.object("code", SUCCESS, "msg", "", "jsonParams", "{}"));
    }

    // Tracking.

    public void trackCreateRole(String roleInfo) {
        Journal.note("trackCreateRole", roleInfo);
    }

    public void trackEnterGame(String roleInfo) {
        Journal.note("trackEnterGame", roleInfo);
    }

    public void trackRoleLevelUp(String roleInfo) {
        Journal.note("trackRoleLevelUp", roleInfo);
    }

    public void trackLogoutRole() {
        Journal.note("trackLogoutRole");
    }

    public void trackBeginMission(
        String missionId, String missionName, int doMissionTimes, int roleCurrentPower) {
        Journal.note("trackBeginMission", missionId, missionName, doMissionTimes, roleCurrentPower);
    }

    public void trackMissionSuccess(
        String missionId, String missionName, int doMissionTimes, int roleCurrentPower) {
        Journal.note(
            "trackMissionSuccess", missionId, missionName, doMissionTimes, roleCurrentPower);
    }

    public void trackMissionFail(
        String missionId, String missionName, int doMissionTimes, int roleCurrentPower) {
        Journal.note("trackMissionFail", missionId, missionName, doMissionTimes, roleCurrentPower);
    }

    public void trackNewUserMission() {
        Journal.note("trackNewUserMission");
    }

    public void trackVirtualCurrencyPurchase(
        int amount, String currencyName, int currencyTotal, String gameTradeNo) {
        Journal.note(
            "trackVirtualCurrencyPurchase", amount, currencyName, currencyTotal, gameTradeNo);
    }

    public void trackVirtualCurrencyReward(int amount, String currencyName, int currencyTotal,
        String reason, String gainChannelType, String gameTradeNo) {
        Journal.note("trackVirtualCurrencyReward", amount, currencyName, currencyTotal, reason,
            gainChannelType, gameTradeNo);
    }

    public void trackVirtualCurrencyConsume(int amount, String currencyName, int currencyTotal,
        String itemName, int itemNum, String itemType) {
        Journal.note("trackVirtualCurrencyConsume", amount, currencyName, currencyTotal, itemName,
            itemNum, itemType);
    }

    public void onEvent(String eventId, String eventDesc, int eventVal, String eventBody) {
        Journal.note("onEvent", eventId, eventDesc, eventVal, eventBody);
    }

    public void trackShipped(String payInfo) {
        Journal.note("trackShipped", payInfo);
    }

    public void trackSelectProduct(String productId) {
        Journal.note("trackSelectProduct", productId);
    }

    public void trackCreateGameOrder(String options) {
        Journal.note("trackCreateGameOrder", options);
    }

    public void trackLoadResource() {
        Journal.note("trackLoadResource");
    }

    public void trackGameLoadConfig() {
        Journal.note("trackGameLoadConfig");
    }

    public void trackOpenAnnouncement() {
        Journal.note("trackOpenAnnouncement");
    }

    public void trackCloseAnnouncement() {
        Journal.note("trackCloseAnnouncement");
    }

    public void trackUsePrivateFunCode(
        String funCode, String funCodeDesc, String funCodeType, String funCodeBatchId) {
        Journal.note("trackUsePrivateFunCode", funCode, funCodeDesc, funCodeType, funCodeBatchId);
    }

    public void trackUsePublicFunCode(
        String funCode, String funCodeDesc, String funCodeType, String funCodeBatchId) {
        Journal.note("trackUsePublicFunCode", funCode, funCodeDesc, funCodeType, funCodeBatchId);
    }

    public void addCommonAttribute(String key, String value) {
        Journal.note("addCommonAttribute", key, value);
    }

    private static boolean isKnown(String methodName) {
        return "verifySession".equals(methodName);
    }

    private static String adultSession() {
        String data = Json.object("uid", USER_ID, "userState", VERIFIED_ADULT, "certification",
            VERIFIED_ADULT, "leftSeconds", SECONDS_PER_DAY);
        return "{\"code\":0,\"data\":" + data + "}";
    }

    private static void answer(String message, String text) {
        GameActivity.sendMessage(RECEIVER, message, text);
    }

    private static void refuse(String message, int code) {
        answer(message, Json.object("code", code, "msg", NO_SERVICE));
    }
}
