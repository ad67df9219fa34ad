/*
 * Sends one request to the local service twice and checks how replay time treats the answers: it
 * stands still for a prompt one and has to run through a scripted delay.
 */
#include <gtest/gtest.h>

#include "base/http_client.h"
#include "local_service/local_service.h"
#include "support/game/playtest.h"

namespace {

using engine::The;

TEST(ReplayNetwork, TimeStandsStillForAnAnswerButRunsThroughAScriptedDelay) {
    support::Playtest game;
    game.StartScene("- name: Empty");
    auto& service = The<local_service::LocalService>();
    const auto probe = base::HttpRequest::Get(The<base::DeploymentFile>().production.portalUrl);

    const base::HttpTransfer prompt = The<base::HttpClient>().Start(probe);
    game.GetDriver().Step(1);
    EXPECT_TRUE(prompt.Response().IsOk());

    service.Delay("/portal", std::chrono::seconds(2));
    const base::HttpTransfer delayed = The<base::HttpClient>().Start(probe);
    // 1.9 s fall short of the 2 s delay; 0.2 s more make 2.1 and pass it.
    game.Play("wait 1.9");
    EXPECT_FALSE(delayed.IsDone());
    game.Play("wait 0.2");
    EXPECT_TRUE(delayed.Response().IsOk());
}

}  // namespace
