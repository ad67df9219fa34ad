/*
 * Starts the JVM once per process, joins threads to it as they first need it, and wraps each
 * stretch of JNI work in a frame of local references. Every JniScope gets its env from
 * EnvOfThisThread, and its checks turn pending Java exceptions into JavaError with a stack trace.
 * Texts are converted between UTF-8 and Java's UTF-16 on the way.
 */
#include "engine/java/jni_scope.h"

#include <array>
#include <clocale>

#include "base/text.h"
#include "engine/android/java.h"

namespace engine {
namespace {

constexpr jint JniVersion = JNI_VERSION_1_8;
constexpr jint LocalReferences = 32;

JavaVM* StartJvm() {
    // The JVM only relays calls: keep it small, and leave Ctrl+C to the game.
    std::array<std::string, 5> flags = {"-Xrs", "-Xmx64m", "-XX:+UseSerialGC",
                                        "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"};
    // These hold bare pointers into `flags`, which must therefore stay alive and unchanged until
    // the JVM has been created.
    std::vector<JavaVMOption> options;
    for (std::string& flag : flags) {
        options.push_back({.optionString = flag.data()});
    }
    // Unknown flags are not ignored, so a JVM that lacks one of them refuses to start, and the
    // result is null.
    JavaVMInitArgs arguments{.version = JniVersion,
                             .nOptions = static_cast<jint>(options.size()),
                             .options = options.data()};
    JavaVM* jvm = nullptr;
    void* env = nullptr;
    const bool started = JNI_CreateJavaVM(&jvm, &env, &arguments) == JNI_OK;
    // The JVM switches the process to the user's locale, but our data has decimal points.
    std::setlocale(LC_NUMERIC, "C");
    return started ? jvm : nullptr;
}

/// A thread that ends while attached would leave its Java twin behind.
struct Attachment {
    JavaVM* jvm;
    ~Attachment() { jvm->DetachCurrentThread(); }
};

JNIEnv* EnvOfThisThread() {
    // Initialised once, even if several threads arrive together. A failed start is remembered too:
    // every later call throws without another try.
    static JavaVM* const jvm = StartJvm();
    if (jvm == nullptr) {
        throw JavaError("the Java runtime could not be started");
    }
    void* env = nullptr;
    // Succeeds for threads that the JVM already knows, such as the one that started it and those
    // that Java itself made. They get no Attachment, as they are not ours to detach.
    if (jvm->GetEnv(&env, JniVersion) != JNI_OK) {
        if (jvm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
            throw JavaError("this thread could not join the Java runtime");
        }
        thread_local const Attachment attachment{jvm};
    }
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JniScope::JniScope() : env(EnvOfThisThread()) {
    // Scopes on one thread may nest, each with a frame of its own, and must end in reverse order.
    if (env->PushLocalFrame(LocalReferences) != JNI_OK) {
        env->ExceptionClear();
        throw JavaError("the Java runtime is out of memory");
    }
}

JniScope::~JniScope() {
    env->PopLocalFrame(nullptr);
}

void JniScope::Check() const {
    if (const jthrowable error = env->ExceptionOccurred()) {
        // Must come before Describe, since hardly any JNI function may be called while an
        // exception is pending. The reference to the error stays valid.
        env->ExceptionClear();
        throw JavaError(Describe(error));
    }
}

jmethodID JniScope::Method(jclass type, const char* name, const char* signature) const {
    return Checked(env->GetMethodID(type, name, signature));
}

// Takes a name with slashes, such as "java/io/File". Classes from the application's jars need
// their own class loader instead.
jclass JniScope::SystemClass(const char* name) const {
    return Checked(env->FindClass(name));
}

// Texts cross as UTF-16, since what JNI calls UTF is not UTF-8.
jstring JniScope::NewString(const std::optional<std::string>& text) const {
    if (!text) {
        return nullptr;
    }
    const std::u16string units = base::ToUtf16(*text);
    return Checked(env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size())));
}

std::string JniScope::Describe(jthrowable error) const {
    // Not through Check: were the heap full, describing that failure would fail in turn.
    const auto sound = [this](auto result) {
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            throw JavaError("a Java exception that could not be described");
        }
        return result;
    };
    const auto call = [&](jobject target, const char* method, const char* signature) {
        const jmethodID id =
            sound(env->GetMethodID(env->GetObjectClass(target), method, signature));
        return sound(env->CallObjectMethod(target, id));
    };
    const auto toString = [&](jobject target) {
        return TextOf(env, call(target, "toString", "()Ljava/lang/String;")).value_or("");
    };

    std::string text = toString(error);
    const auto trace =
        static_cast<jobjectArray>(call(error, "getStackTrace", "()[Ljava/lang/StackTraceElement;"));
    // Gives one line per frame below the exception's own text. Only this exception's trace is
    // listed, not those of its causes.
    for (jsize i = 0; i < env->GetArrayLength(trace); ++i) {
        text += "\n  at " + toString(env->GetObjectArrayElement(trace, i));
    }
    return text;
}

std::optional<std::string> TextOf(JNIEnv* env, jobject string) {
    if (string == nullptr) {
        return std::nullopt;
    }
    const auto source = static_cast<jstring>(string);
    // Copied by length into our own buffer, so there is nothing to hand back to the JVM, and NUL
    // characters inside the text survive.
    std::u16string units(env->GetStringLength(source), u'\0');
    env->GetStringRegion(source, 0, static_cast<jsize>(units.size()),
                         reinterpret_cast<jchar*>(units.data()));
    return base::ToUtf8(units);
}

}  // namespace engine
