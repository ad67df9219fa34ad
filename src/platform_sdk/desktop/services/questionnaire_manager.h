#pragma once

#include <memory>
#include <optional>

#include "platform_sdk/account_records.h"
#include "platform_sdk/singleton.h"
#include "platform_sdk/social_records.h"

namespace platform_sdk {

/// What a questionnaire plug-in offers. It joins the ClassRegistry as
/// "ZRSDK3.QuestionnaireAdapter"; this game has none.
class IQuestionnaireAdapter {
public:
    virtual ~IQuestionnaireAdapter() = default;

    virtual void Init() = 0;
    virtual void OnLoginSuccess() = 0;
    virtual void OnEnterGame(const RoleInfo& role) = 0;
    virtual void RefreshQuestionnaire(const RoleInfo& role,
                                      const std::optional<QuestInfo>& quest) = 0;
    virtual void OpenQuestionnaire() = 0;
};

/// Passes calls on to the questionnaire plug-in, if there is one.
class QuestionnaireManager final : public Singleton<QuestionnaireManager> {
public:
    void Init();
    void OnLoginSuccess();
    void OnEnterGame(const RoleInfo& role);
    void RefreshQuestionnaire(const RoleInfo& role, const std::optional<QuestInfo>& quest);
    void OpenQuestionnaire();

private:
    std::unique_ptr<IQuestionnaireAdapter> questionnaireAdapter;
};

}  // namespace platform_sdk
