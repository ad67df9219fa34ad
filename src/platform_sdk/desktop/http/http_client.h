#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "platform_sdk/common/msg_process.h"

namespace platform_sdk {

/// The requests of the platform SDK. Each is a step for Lopper::Run, and ends in one queued
/// callback: the first with the body of a status 200, else the second with the text for a network
/// error.
struct HttpClient {
    static void ShowErrorToast(const UserData& text);

    static engine::Routine Get(std::string url, MsgCallBack callback,
                               MsgCallBack netWorkErrorCallback = ShowErrorToast);
    static engine::Routine Post(std::string url, std::string postData, MsgCallBack callback,
                                MsgCallBack netWorkErrorCallback = ShowErrorToast);
    /// Posts `postData` as the form field "data".
    static engine::Routine ReportPost(std::string url, const std::string& postData,
                                      MsgCallBack callback, MsgCallBack netWorkErrorCallback);
};

}  // namespace platform_sdk
