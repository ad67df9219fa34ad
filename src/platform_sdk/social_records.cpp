/*
 * Builds the JSON texts of the social requests, with the keys written out by hand in lower camel
 * case. An absent member becomes null, while one left at its default becomes "". The methods share
 * no state and leave their record unchanged.
 */
#include "platform_sdk/social_records.h"

#include "platform_sdk/zr_log.h"

namespace platform_sdk {

using base::Json;

std::string ShareInfo::ToJson() const {
    const Json json = Json::Object({
        {"uid", Uid},
        {"roleId", RoleId},
        {"shareChannel", ShareChannel},
        {"shareLinkUrl", ShareLinkUrl},
        {"shareTitle", ShareTitle},
        {"shareContent", ShareContent},
        {"sharePictureUrl", SharePictureUrl},
        {"sharePicturePath", SharePicturePath},
    });
    std::string text = json.Dump();
    // Of the records here this one alone is logged, so the user and role ids also end up in the
    // program's log.
    ZRLog::Info("ShareInfo to Json = " + text);
    return text;
}

std::string QuestInfo::ToJson() const {
    const Json json = Json::Object({
        {"questId", QuestId},
        {"questName", QuestName},
        {"missionId", MissionId},
        {"missionName", MissionName},
        {"customParams", CustomParams},
    });
    return json.Dump();
}

std::string AchivementInfo::ToJson() const {
    const Json json = Json::Object({
        {"achievementId", AchievementId},
        {"channelName", ChannelName},
        {"extJsonParams", ExtJsonParams},
    });
    return json.Dump();
}

std::string InviteInfo::ToJson() const {
    // Two keys end in URL where the members end in Url, so the keys cannot be derived from the
    // member names.
    const Json json = Json::Object({
        {"appLinkURL", AppLinkUrl},
        {"channelName", ChannelName},
        {"previewImageURL", PreviewImageUrl},
        {"extJsonParams", ExtJsonParams},
    });
    return json.Dump();
}

std::string RequestChallengeInfo::ToJson() const {
    const Json json = Json::Object({
        {"message", Message},
        {"channelName", ChannelName},
        {"extJsonParams", ExtJsonParams},
    });
    return json.Dump();
}

}  // namespace platform_sdk
