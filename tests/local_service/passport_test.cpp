/*
 * Checks the passport side of the local service: logins by code and by password, resets, identity
 * checks, face checks and phone binding. Requests go over HTTP through the fixture's Passport,
 * which signs them, and an answer code of 1 means success. What a player would get by message or
 * picture, such as a code or a captcha, is read straight from the service object, which also
 * serves to set up accounts and to look at them afterwards. Time passes only when a test moves the
 * fixture's clock.
 */
#include "local_service/service_fixture.h"

namespace local_service {
namespace {

constexpr const char* Phone = "10000000002";
constexpr const char* SecondPhone = "10000000003";

class PassportServer : public ServiceFixture {
protected:
    // Returns the code that the service sent last, so it has to be read before another request
    // sends a new one.
    std::string RequestCode(const std::string& name) {
        EXPECT_EQ(Code(Passport("loginCaptcha", {{"passportId", name}})), 1);
        return service->LastCode().code;
    }

    Json SmsLogin(const std::string& name, const std::string& code) {
        return Passport("loginBySms", {{"passportId", name}, {"captcha", code}});
    }

    // Logs in as "wren", so a test has to save that account first. The password travels encrypted
    // with the service's public key, and the captcha is sent even when it is empty.
    Json PasswordLogin(std::string_view password, const std::string& captcha = "") {
        return Passport(
            "login",
            {{"passportId", "wren"}, {"password2", Encrypted(password)}, {"captcha", captcha}});
    }
};

TEST_F(PassportServer, AnUnknownPhoneBecomesAnUnverifiedAccountWhenItsCodeComesBack) {
    // A name that is neither an account nor a phone number gets no code, while an unknown phone
    // number does.
    EXPECT_NE(Code(Passport("loginCaptcha", {{"passportId", "nobody"}})), 1);
    const std::string code = RequestCode(Phone);
    // One wrong guess creates no account and leaves the real code usable.
    EXPECT_NE(Code(SmsLogin(Phone, "wrong")), 1);
    EXPECT_FALSE(service->FindAccount(Phone));

    const Json answer = SmsLogin(Phone, code);
    EXPECT_EQ(answer["certification"], Json("0"));
    EXPECT_EQ(answer["uid"], Json(service->FindAccount(Phone).value().uid));
}

TEST_F(PassportServer, ACodeEndsByUseAgeOrGuessingAndServesOneAccountAndPurpose) {
    // Each of these spoils a code in its own way: by a login that uses it, by five minutes of age,
    // or by five wrong guesses.
    const std::function<void(const std::string&)> spoilers[] = {
        [&](const std::string& code) { SmsLogin(LocalPlayer, code); },
        [&](const std::string&) { clock.Advance(5min); },
        [&](const std::string&) {
            for (int i = 0; i < 5; ++i) {
                SmsLogin(LocalPlayer, "guess");
            }
        },
    };
    for (const auto& spoil : spoilers) {
        // Every round needs a fresh code, since the one before has been spoiled.
        const std::string code = RequestCode(LocalPlayer);
        spoil(code);
        EXPECT_NE(Code(SmsLogin(LocalPlayer, code)), 1);
    }
    // The code went to another phone, so it doesn't open the local player's account.
    EXPECT_NE(Code(SmsLogin(LocalPlayer, RequestCode(Phone))), 1);
    // This code belongs to the right account but was sent for a password reset, so it is no good
    // for a login.
    Passport("forgotPassword", {{"passportId", LocalPlayer}});
    EXPECT_NE(Code(SmsLogin(LocalPlayer, service->LastCode().code)), 1);
}

TEST_F(PassportServer, AnAccountWithTwoPhonesAsksWhichGetsTheCode) {
    service->SaveAccount({.passportId = "wren", .phone = Phone, .boundPhone = SecondPhone});
    Params params{{"passportId", "wren"}};
    const Json question = Passport("loginCaptcha", params);
    // Code 605 asks which phone to use. The list masks the numbers, keeping the first three and
    // last four digits: 10000000003 becomes 100****0003.
    EXPECT_EQ(Code(question), 605);
    EXPECT_EQ(question["fuzzyMobileList"].AsArray().at(1),
              Json::Object({{"fuzzyMobile", "100****0003"}, {"type", "BIND-PHONE"}}));

    // The type from the chosen list entry is sent back as the answer to the question.
    params["sendPhoneType"] = "BIND-PHONE";
    Passport("loginCaptcha", params);
    EXPECT_EQ(service->LastCode().to, SecondPhone);
    params["captcha"] = service->LastCode().code;
    EXPECT_EQ(Code(Passport("loginBySms", params)), 1);
}

TEST_F(PassportServer, ThreeWrongPasswordsBringACaptchaThatIsGoodForOneTry) {
    service->SaveAccount({.passportId = "wren"}, "correct horse");
    // A password sent without encryption is refused, even though it is the right one.
    EXPECT_NE(Code(Passport("login", {{"passportId", "wren"}, {"password2", "correct horse"}})), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Code(PasswordLogin("wrong")), 202);
    }
    // After three wrong tries even the right password is refused: with 251 when the captcha is
    // empty, with 252 when it is wrong.
    EXPECT_EQ(Code(PasswordLogin("correct horse")), 251);
    EXPECT_EQ(Code(PasswordLogin("correct horse", "none")), 252);

    // The captcha is right and the password wrong, so the answer is 202 again; it brings a new
    // picture because this try has used up the old one.
    const Json refused = PasswordLogin("wrong", service->LastCaptcha());
    EXPECT_EQ(Code(refused), 202);
    EXPECT_TRUE(refused.Has("captchaBase64"));
    EXPECT_TRUE(Passport("updateCaptcha", {{"passportId", "wren"}}).Has("captchaBase64"));
    // The captcha is read only after updateCaptcha, which has put a new one in place.
    EXPECT_EQ(Code(PasswordLogin("correct horse", service->LastCaptcha())), 1);
    // A successful login clears the count of failures, so no captcha is asked for any more.
    EXPECT_EQ(Code(PasswordLogin("correct horse")), 1);
}

TEST_F(PassportServer, AnAccountWithoutAPasswordTakesNone) {
    service->SaveAccount({.passportId = "wren"});
    // An empty password must not match a missing one; it is answered like any wrong password.
    EXPECT_EQ(Code(PasswordLogin("")), 202);
}

TEST_F(PassportServer, AResetNeedsItsCodeAndChannelAndEndsEarlierLogins) {
    service->SaveAccount({.passportId = "wren", .email = "wren@example.org"}, "old password");
    // Issued before the reset, so that the last check can show that the reset ends it.
    const std::string oldToken = service->IssueToken("wren");
    EXPECT_EQ(Passport("passport", {{"passportId", "wren@example.org"}})["passportId"],
              Json("wren"));
    // Besides showing the masked address, this request sends the code that the changes below use.
    EXPECT_EQ(Passport("forgotPassword", {{"passportId", "wren"}})["emailDisplay"],
              Json("w***@example.org"));

    const auto change = [&](std::string_view password, Params params) {
        // insert leaves keys that are already there alone, so a value given by the caller wins.
        // With {"captcha", "wrong"} the real code is not put in.
        params.insert({{"passportId", "wren"},
                       {"captcha", service->LastCode().code},
                       {"email", "wren@example.org"},
                       {"newPassword2", Encrypted(password)}});
        return Code(Passport("changePassword", params));
    };
    EXPECT_EQ(change("12345678", {}), 731);
    EXPECT_EQ(change("new password", {{"captcha", "wrong"}}), 203);
    // The code went to the email address, so naming a phone as well is refused. None of the
    // refusals uses up the code, as the next change succeeds with it.
    EXPECT_EQ(change("new password", {{"phone", Phone}}), 203);
    EXPECT_EQ(change("new password", {}), 1);

    EXPECT_NE(Code(PasswordLogin("old password")), 1);
    EXPECT_EQ(Code(PasswordLogin("new password")), 1);
    EXPECT_NE(Code(Passport("loginByToken", {{"token", oldToken}})), 1);
}

TEST_F(PassportServer, TheBirthDateInAnIdentityNumberDecides) {
    // The eight characters after the first six are the birth date. 20060601 and 20060602 lie on
    // either side of the age limit on the fixture's date, giving "2" and "1". Month 13, a date in
    // 2030, a hyphen in the date and a short number give no certification.
    const std::pair<const char*, Json> cases[] = {
        {"00000020060601000X", "2"}, {"000000200606020000", "1"}, {"000000200613010000", {}},
        {"000000203001010000", {}},  {"0000002006-6020000", {}},  {"1234", {}},
    };
    for (const auto& [number, certification] : cases) {
        const Json answer = Passport(
            "verifyCardId", {{"passportId", LocalPlayer}, {"name", "名"}, {"cardId", number}});
        EXPECT_EQ(answer["certification"], certification) << number;
    }
    // Of the two accepted numbers the later one stays, masked to its first three and last four
    // characters; the first would end in 000X. The refused numbers after it changed nothing.
    EXPECT_EQ(service->FindAccount(LocalPlayer)->idNumber, "000***********0000");
}

TEST_F(PassportServer, ARefreshIsRefusedUntilTheFaceCheckPageWasOpened) {
    service->SaveAccount({.passportId = "wren", .needsFaceCheck = true});
    const Json login = Passport("loginByTovToken", {{"tovToken", service->IssueToken("wren")}});
    const auto refresh = [&] {
        // The path and the name that goes into the signature differ for this call, so both are
        // given.
        return Code(
            Passport("player/refresh", {{"token", login["token"].AsString()}}, "playerRefresh"));
    };
    Fetch("/face-check?ticket=guessed");
    // The same token is tried before and after the real page is opened, so the page alone makes
    // the difference.
    EXPECT_NE(refresh(), 1);
    base::SendBlocking(base::HttpRequest::Get(login["faceDetectUrl"].AsString()));
    EXPECT_EQ(refresh(), 1);
}

TEST_F(PassportServer, OnlyItsOwnerBindsAFreePhoneThatGotTheCode) {
    const Account account = service->SaveAccount({.passportId = "wren"});
    const auto sendCode = [&](std::string phone) {
        return Code(Passport("sendSmsCaptcha", {{"passportId", "wren"}, {"phone", phone}}));
    };
    EXPECT_NE(sendCode("12"), 1);
    EXPECT_NE(sendCode(service->FindAccount(LocalPlayer)->phone), 1);
    EXPECT_EQ(sendCode(Phone), 1);

    const auto bind = [&](std::string phone, const char* tokenOwner) {
        // The account and uid remain those of "wren"; only the token's owner and the phone vary.
        return Passport("bindPhone", {{"passportId", "wren"},
                                      {"uid", account.uid},
                                      {"token", service->IssueToken(tokenOwner)},
                                      {"phone", phone},
                                      {"captcha", service->LastCode().code}});
    };
    EXPECT_NE(Code(bind(Phone, LocalPlayer)), 1);
    // This phone is free, but the code was sent to the other one. Both refusals leave the code
    // usable for the binding that follows.
    EXPECT_NE(Code(bind(SecondPhone, "wren")), 1);
    EXPECT_EQ(bind(Phone, "wren")["fuzzyMobile"], Json("100****0002"));
    EXPECT_EQ(service->FindAccount("wren")->boundPhone, Phone);
}

}  // namespace
}  // namespace local_service
