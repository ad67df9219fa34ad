/*
 * Turns the SDK's callbacks into gMock methods, so that a test can say which results it expects
 * and with what arguments. Expectations have to be set before the code under test makes the call,
 * and are checked when the mock is destroyed. A call to a method without expectations does
 * nothing, but gMock logs it as uninteresting.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform_sdk/callback.h"

namespace support {

/// Stands where the game hears the platform SDK's results.
class MockCallback : public platform_sdk::ICallback {
public:
    using OptionalText = platform_sdk::OptionalText;
    using PayResult = platform_sdk::PayResult;
    using ProductInfo = platform_sdk::ProductInfo;

    // With override, a parameter list that differs from the interface's fails to compile instead
    // of adding an unrelated method.
    MOCK_METHOD(void, OnInitSuccess, (), (override));
    MOCK_METHOD(void, OnInitFail, (int, const OptionalText&, const OptionalText&), (override));
    MOCK_METHOD(void, OnLoginSuccess, (const OptionalText&), (override));
    MOCK_METHOD(void, OnLoginFail, (int, const OptionalText&, const OptionalText&), (override));
    MOCK_METHOD(void, OnLoginCancel, (), (override));
    MOCK_METHOD(void, OnLogoutSuccess, (), (override));
    MOCK_METHOD(void, OnLogoutFail, (int, const OptionalText&), (override));
    // The five payment callbacks take the same type, so only the method called tells the outcomes
    // apart.
    MOCK_METHOD(void, OnPaySuccess, (const PayResult&), (override));
    MOCK_METHOD(void, OnPayFail, (const PayResult&), (override));
    MOCK_METHOD(void, OnPayCancel, (const PayResult&), (override));
    MOCK_METHOD(void, OnPayOthers, (const PayResult&), (override));
    MOCK_METHOD(void, OnPayProgress, (const PayResult&), (override));
    MOCK_METHOD(void, OnExit, (), (override));
    MOCK_METHOD(void, OnNoChannelExit, (), (override));
    MOCK_METHOD(void, OnExchangeGiftCodeSuccess, (), (override));
    MOCK_METHOD(void, OnExchangeGiftCodeFail, (int, const std::string&), (override));
    MOCK_METHOD(void, OnSendBindCaptchaSuccess, (), (override));
    MOCK_METHOD(void, OnSendBindCaptchaFail, (int, const std::string&), (override));
    MOCK_METHOD(void, OnBindMobileSuccess, (), (override));
    MOCK_METHOD(void, OnBindMobileFail, (int, const std::string&), (override));
    MOCK_METHOD(void, OnShareSuccess, (), (override));
    MOCK_METHOD(void, OnShareFail, (const OptionalText&), (override));
    // Both texts have one type, so matchers given in the wrong order would still compile.
    MOCK_METHOD(void, OnZRGenericCallBack, (int, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, OnDoFreshQuestionnaire, (const OptionalText&), (override));
    MOCK_METHOD(void, OnDoFinishQuestionnaire, (const OptionalText&), (override));
    MOCK_METHOD(void, OnGetBindInfoByUid, (int, const OptionalText&), (override));
    MOCK_METHOD(void, OnGetBindInfoByMobile, (int, const OptionalText&), (override));
    MOCK_METHOD(void, OnRequestPermissionSuccess, (const OptionalText&), (override));
    MOCK_METHOD(void, OnRequestPermissionFail, (int, const std::string&), (override));
    MOCK_METHOD(void, OnAnnounceResult, (int, const OptionalText&, const base::Json&), (override));
    MOCK_METHOD(void, OnProductsInfo, (int, const OptionalText&, const std::vector<ProductInfo>&),
                (override));
    // Expectations match in any order; a test that needs this before OnRemoveMask has to put both
    // in an InSequence scope.
    MOCK_METHOD(void, OnAddMask, (), (override));
    MOCK_METHOD(void, OnRemoveMask, (), (override));
    // The name is not overloaded, so EXPECT_CALL without a matcher list accepts either value.
    MOCK_METHOD(void, OnHeadsetAvailable, (bool), (override));
    MOCK_METHOD(void, OnGetAccountBehaviorSuccess, (const OptionalText&), (override));
    MOCK_METHOD(void, OnGetAccountBehaviorFail, (int, const std::string&), (override));
};

}  // namespace support
