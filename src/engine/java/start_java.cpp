/*
 * Builds the Java side of the application: a class loader over the jars, the native method through
 * which Java sends messages, and the launched activity. Calls into Java go through JniObject.
 * Messages from Java pass through SendMessage and the mailbox, and are posted to the application,
 * which hands them to its Scenes. The mailbox is shared by the whole process, and holds a receiver
 * only while a JniRuntime lives.
 */
#include "engine/java/start_java.h"

#include <mutex>

#include "engine/core/application.h"
#include "engine/java/jni_object.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr std::string_view ActivityClass = "emberline.host.GameActivity";

/// Where messages from Java go. Java's threads may outlive the application, hence the lock.
class Mailbox {
public:
    // Waits for a Send in progress, so once this returns after being given null, no thread is
    // still using the old application.
    void DeliverTo(Application* application) {
        const std::lock_guard lock(mutex);
        receiver = application;
    }

    void Send(std::string node, std::string method, std::string text) {
        const std::lock_guard lock(mutex);
        if (receiver != nullptr) {
            // Runs later, after Java's call may have returned, so the lambda keeps copies of the
            // texts. Without a receiver the message is dropped.
            receiver->Post([=] { The<Scenes>().SendMessage(node, method, text); });
        }
    }

private:
    std::mutex mutex;
    Application* receiver = nullptr;
};

Mailbox mailbox;

// A C++ exception must not unwind through Java's frames; noexcept ends the process instead. Null
// texts arrive as empty ones.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring node, jstring method, jstring text) noexcept {
    mailbox.Send(TextOf(env, node).value_or(""), TextOf(env, method).value_or(""),
                 TextOf(env, text).value_or(""));
}

// Goes through File.toURI, which makes the path absolute and escapes it: a space becomes %20. The
// result is a local reference of the caller's scope, which is why no scope is opened here.
jobject UrlOf(const JniScope& jni, const std::filesystem::path& path) {
    const jclass fileClass = jni.SystemClass("java/io/File");
    const jobject file = jni.Checked(
        jni->NewObject(fileClass, jni.Method(fileClass, "<init>", "(Ljava/lang/String;)V"),
                       jni.NewString(path.string())));
    const jobject uri = jni.Checked(
        jni->CallObjectMethod(file, jni.Method(fileClass, "toURI", "()Ljava/net/URI;")));
    return jni.Checked(jni->CallObjectMethod(
        uri, jni.Method(jni->GetObjectClass(uri), "toURL", "()Ljava/net/URL;")));
}

jobject NewClassLoader(const JniScope& jni, const std::vector<std::filesystem::path>& jars) {
    const jobjectArray urls = jni.Checked(jni->NewObjectArray(
        static_cast<jsize>(jars.size()), jni.SystemClass("java/net/URL"), nullptr));
    jsize index = 0;
    for (const std::filesystem::path& jar : jars) {
        // URLClassLoader passes over a missing jar without a word, and the failure would only show
        // later as a class that is not found.
        if (!std::filesystem::exists(jar)) {
            throw JavaError(jar.string() + " is missing");
        }
        jni->SetObjectArrayElement(urls, index++, UrlOf(jni, jar));
    }
    const jclass type = jni.SystemClass("java/net/URLClassLoader");
    return jni.Checked(
        jni->NewObject(type, jni.Method(type, "<init>", "([Ljava/net/URL;)V"), urls));
}

class JniRuntime final : public JavaRuntime {
public:
    JniRuntime(const JniScope& jni, const std::vector<std::filesystem::path>& jars)
        : loader(jni, NewClassLoader(jni, jars), JniObject::Kind::Instance,
                 "java.lang.ClassLoader") {
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&SendMessage)};
        // Has to precede the launch, so that Java code started by it finds sendMessage bound.
        jni.Checked(jni->RegisterNatives(LoadClass(jni, ActivityClass), &native, 1));

        const std::unique_ptr<JavaObject> type = FindClass(ActivityClass);
        type->Call("launch", {App().Options().dataFolder.string()});
        activity = type->CallForObject("current", ActivityClass);
        // Comes last because a constructor that throws runs no destructor, and the mailbox would
        // keep its pointer to the application. Messages sent during the launch are dropped.
        mailbox.DeliverTo(&App());
    }

    // Runs before the members are destroyed, so messages stop before the activity and the loader
    // are released.
    ~JniRuntime() override { mailbox.DeliverTo(nullptr); }

    std::unique_ptr<JavaObject> FindClass(std::string_view name) const override {
        const JniScope jni;
        return std::make_unique<JniObject>(jni, LoadClass(jni, name), JniObject::Kind::Class,
                                           "java.lang.Class");
    }

    const JavaObject& CurrentActivity() const override { return *activity; }

private:
    // Asks our own loader, as FindClass in JNI would not look in the jars. The name is written
    // with dots here, and an unknown one throws a JavaError.
    jclass LoadClass(const JniScope& jni, std::string_view name) const {
        const jmethodID loadClass = jni.Method(jni->GetObjectClass(loader.Handle()), "loadClass",
                                               "(Ljava/lang/String;)Ljava/lang/Class;");
        return static_cast<jclass>(jni.Checked(
            jni->CallObjectMethod(loader.Handle(), loadClass, jni.NewString(std::string(name)))));
    }

    JniObject loader;
    std::unique_ptr<JavaObject> activity;
};

}  // namespace

std::filesystem::path ProgramJar() {
    // The link leads to the running executable, whatever the current folder is: /opt/game/run
    // gives /opt/game/emberline-android.jar.
    return std::filesystem::read_symlink("/proc/self/exe")
        .replace_filename("emberline-android.jar");
}

void StartJava(const std::vector<std::filesystem::path>& jars) {
    // The temporary scope lasts until the end of this statement, and so covers the whole
    // constructor. If that throws, nothing has been provided.
    CurrentServices().Provide<JavaRuntime>(std::make_unique<JniRuntime>(JniScope(), jars));
}

}  // namespace engine
