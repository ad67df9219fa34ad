#pragma once

#include <string>

#include "platform_sdk/types.h"

namespace platform_sdk {

/// A request to share a link or a picture.
struct ShareInfo {
    OptionalText Uid = "";
    OptionalText RoleId = "";
    OptionalText ShareChannel = "";
    OptionalText ShareLinkUrl = "";
    OptionalText ShareTitle = "";
    OptionalText ShareContent = "";
    OptionalText SharePictureUrl = "";
    OptionalText SharePicturePath = "";

    std::string ToJson() const;
};

/// The quest that a questionnaire is about.
struct QuestInfo {
    OptionalText QuestId = "";
    OptionalText QuestName = "";
    OptionalText MissionId = "";
    OptionalText MissionName = "";
    OptionalText CustomParams = "";

    std::string ToJson() const;
};

/// A request to open an activity's web page.
struct ActivityWebInfo {
    OptionalText Uid = "";
    OptionalText ActivityType = "";
    OptionalText RoleId = "";
    OptionalText ZoneId = "";
    OptionalText ServerId = "";
};

/// An achievement on a channel.
struct AchivementInfo {
    OptionalText AchievementId = "";
    OptionalText ChannelName = "";
    OptionalText ExtJsonParams = "";

    std::string ToJson() const;
};

/// An invitation to the game.
struct InviteInfo {
    OptionalText AppLinkUrl = "";
    OptionalText ChannelName = "";
    OptionalText PreviewImageUrl = "";
    OptionalText ExtJsonParams = "";

    std::string ToJson() const;
};

/// A challenge to another player.
struct RequestChallengeInfo {
    OptionalText Message = "";
    OptionalText ChannelName = "";
    OptionalText ExtJsonParams = "";

    std::string ToJson() const;
};

}  // namespace platform_sdk
