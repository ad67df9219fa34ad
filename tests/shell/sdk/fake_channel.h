/*
 * Records the calls that tests compare as short strings and swallows the remaining ones. A test
 * sets the channel id and the verification text, lets the game run, then takes the recorded
 * strings and checks them in order. Answers are given inside the call itself, so a test needs no
 * waiting for the channel.
 */
#pragma once

#include <utility>

#include "platform_sdk/backend.h"

namespace platform_sdk {

/// A sales channel of any name, which notes what the game asks of it and answers only
/// verifications.
class FakeChannel final : public Backend {
public:
    // Hands over the list and leaves an empty one, so a later call returns just what was noted in
    // between. Tests also use it to discard the calls made during start-up.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    OptionalText GetChannelId() override { return id; }
    void Init() override { calls.push_back("init"); }
    void Login(const Options&) override { calls.push_back("login"); }
    void Logout(bool) override { calls.push_back("logout"); }
    void Exit() override { calls.push_back("exit"); }
    // Uid is dereferenced without a check, so the role must carry one. A user bili__a gives "enter
    // bili__a".
    void TrackEnterGame(const RoleInfo& role) override { calls.push_back("enter " + *role.Uid); }
    void TrackCreateRole(const RoleInfo& role) override { calls.push_back("create " + *role.Uid); }

    // Of the arguments just the mission is noted, for example "begin Level2-1".
    void TrackBeginMission(const std::string& mission, const std::string&, int, int) override {
        calls.push_back("begin " + mission);
    }

    void TrackMissionSuccess(const std::string& mission, const std::string&, int, int) override {
        calls.push_back("pass " + mission);
    }

    // Notes the bare method name, then runs the callback before returning, with code 0 and the
    // current verification text whatever the method is. The caller must cope with having its
    // result before this call ends.
    void CallZRMethod(const std::string& method, const Options&,
                      const CallZRMethodCallback& callback) override {
        calls.push_back(method);
        callback(0, verification);
    }

    // Read anew at each question, so a test can change the channel while the game runs. Code that
    // asks during start-up needs it set beforehand.
    OptionalText id = "pelorin";
    // Passed on unparsed, which lets a test supply whatever text it likes. It is empty until a
    // test fills it.
    std::string verification;

private:
    // The game never calls these.
    void SwitchAccount() override {}
    OptionalText GetDeviceId() override { return {}; }
    OptionalText GetZRAppId() override { return {}; }
    // The empty braces yield false here.
    bool HasPackedChannel() override { return {}; }
    void SetConfigProperties(const Options&) override {}
    void SwitchLanguage(const std::string&) override {}
    void OpenUserCenter() override {}
    void BindAccount(const TextMap&) override {}
    void GetAccountBehavior() override {}
    void BindMobile(const BindMobileInfo&, const std::string&) override {}
    void Pay(const PayInfo&) override {}
    void ExchangeGiftCode(const GiftCodeInfo&) override {}
    void OpenQuestionnaire(int, int) override {}
    void RefreshQuestionnaire(const RoleInfo&, const std::optional<QuestInfo>&) override {}
    void TrackRoleLevelUp(const RoleInfo&) override {}
    void TrackLogoutRole() override {}
    void TrackMissionFail(const std::string&, const std::string&, int, int) override {}
    void TrackNewUserMission() override {}
    void TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo&) override {}
    void TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo&) override {}
    void TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo&) override {}
    void TrackEvent(const std::string&, const std::string&, int, const Options&) override {}
    void TrackShipped(const PayInfo&) override {}
    void TrackSelectProduct(const std::string&) override {}
    void TrackCreateGameOrder(const TextMap&) override {}
    void TrackLoadResource() override {}
    void TrackGameLoadConfig() override {}
    void TrackOpenAnnouncement() override {}
    void TrackCloseAnnouncement() override {}
    void TrackUsePrivateFunCode(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {}
    void TrackUsePublicFunCode(const std::string&, const std::string&, const std::string&,
                               const std::string&) override {}
    void AddEventCommonAttribute(const std::string&, const std::string&) override {}

    // Order of arrival matters, as tests compare the complete sequence.
    std::vector<std::string> calls;
};

}  // namespace platform_sdk
