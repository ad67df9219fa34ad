#include "shell/sdk/faultine.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "base/files.h"
#include "engine/java/start_java.h"
#include "support/engine/test_app.h"
#include "support/java_journal.h"

namespace shell {
namespace {

using support::TakeJavaCalls;
using testing::ElementsAre;
using testing::HasSubstr;

class FaultineTest : public testing::Test {
protected:
    void StartReporter(const std::string& fields) {
        app.LoadScene("- {name: Reporter, Faultine: {" + fields + "}}");
        app.Step();
    }

    support::TestApp app;
};

TEST_F(FaultineTest, DoesNothingInTheDesktopProgram) {
    Faultine::RegisterLogCallback();
    Faultine::SetLogging(500);
    Faultine::SetChannelID("");
    Faultine::SetUserIdentifier("user");
    Faultine::SendScriptException(std::runtime_error("test"));
    StartReporter("");
    EXPECT_FALSE(engine::IsAndroid());
}

TEST_F(FaultineTest, StartsWithTheChannelSetBeforeAndOutlivesItsScene) {
    engine::StartJava();
    Faultine::SetLogging(500);
    Faultine::SetChannelID("pelorin");
    Faultine::SetChannelID(std::nullopt);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("set channel id value is null or empty!"));

    StartReporter("YourAppKeyForAndroid: key");
    Faultine::SetUserIdentifier("");
    Faultine::SetUserIdentifier("user");
    EXPECT_THAT(TakeJavaCalls(),
                ElementsAre("setLogging[500]", "enableDebug[]", "setChannelID[pelorin]",
                            "initWithNativeHandleUserspaceSig[key]", "setUserIdentifier[user]"));

    app.LoadScene("- name: Next");
    EXPECT_TRUE(app.Get<Faultine>("/Reporter"));
}

TEST_F(FaultineTest, AnEmptyKeySkipsTheStart) {
    engine::StartJava();
    StartReporter("YourAppKeyForAndroid: ''");
    EXPECT_THAT(TakeJavaCalls(), ElementsAre());
}

TEST_F(FaultineTest, ReportsExceptionsFromAnyThreadAndNoOtherLines) {
    engine::StartJava();
    StartReporter("");
    base::LogError("a mere error");
    std::jthread([] { base::Log(base::LogLevel::Exception, "on a worker"); }).join();
    Faultine::SendScriptException(std::out_of_range("forced"));
    app.log.TakeErrors();

    const auto reports = base::ReadFile(engine::App().Options().dataFolder / "crash-reports.log");
    EXPECT_THAT(reports.value(), testing::AllOf(HasSubstr("on a worker"), HasSubstr("forced"),
                                                Not(HasSubstr("a mere error"))));
}

TEST_F(FaultineTest, ReportsNameTheUserAndSoAreTheOwnersAlone) {
    engine::StartJava();
    StartReporter("");
    Faultine::SetUserIdentifier("user");
    const std::filesystem::path folder = engine::App().Options().dataFolder;
    std::filesystem::remove_all(folder);
    Faultine::SendScriptException(std::runtime_error("private"));

    for (const auto& [path, mode] :
         {std::pair(folder, 0700u), {folder / "crash-reports.log", 0600u}}) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & 07777, mode) << path;
    }
}

TEST(FaultineDeathTest, ReportsAnUnhandledExceptionBeforeTheProgramEnds) {
    // A JVM does not survive a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [] {
        const engine::Application application({});
        engine::StartJava();
        std::set_terminate([] {
            fmt::print(stderr, "{}", TakeJavaCalls().at(0));
            std::_Exit(3);
        });
        Faultine::RegisterLogCallback();
        try {
            throw std::runtime_error("the last straw");
        } catch (const std::exception&) {
            std::terminate();
        }
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(3), "sendScriptException.the last straw");
}

TEST_F(FaultineTest, AFailingReporterIsOnlyLogged) {
    engine::StartJava();
    StartReporter("");
    base::CreateFolder(engine::App().Options().dataFolder / "crash-reports.log");
    Faultine::SendScriptException(std::runtime_error("test"));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("FileSystemException")));
}

}  // namespace
}  // namespace shell
