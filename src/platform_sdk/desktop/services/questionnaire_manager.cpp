/*
 * Forwards questionnaire calls to an optional plug-in found by name in the ClassRegistry. Until
 * Init has succeeded, the other calls do nothing, so callers need not check for a plug-in.
 */
#include "platform_sdk/desktop/services/questionnaire_manager.h"

#include "platform_sdk/desktop/class_registry.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

void QuestionnaireManager::Init() {
    try {
        auto plugin =
            ClassRegistry<IQuestionnaireAdapter>::Instance().Create("ZRSDK3.QuestionnaireAdapter");
        plugin->Init();
        // Kept only after its own Init has returned. If that throws, the half-started plug-in is
        // destroyed with the local pointer and the member stays as it was.
        questionnaireAdapter = std::move(plugin);
    } catch (const std::exception&) {
        ZRLog::Info("问卷功能初始化失败，如需问卷功能，请导入问卷相关SDK，若不需要可忽略");
    }
}

void QuestionnaireManager::OnLoginSuccess() {
    if (questionnaireAdapter) {
        questionnaireAdapter->OnLoginSuccess();
    }
}

void QuestionnaireManager::OnEnterGame(const RoleInfo& role) {
    if (questionnaireAdapter) {
        questionnaireAdapter->OnEnterGame(role);
    }
}

void QuestionnaireManager::RefreshQuestionnaire(const RoleInfo& role,
                                                const std::optional<QuestInfo>& quest) {
    if (questionnaireAdapter) {
        questionnaireAdapter->RefreshQuestionnaire(role, quest);
    }
}

void QuestionnaireManager::OpenQuestionnaire() {
    if (questionnaireAdapter) {
        questionnaireAdapter->OpenQuestionnaire();
    }
}

}  // namespace platform_sdk
