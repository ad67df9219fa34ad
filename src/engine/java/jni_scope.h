#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace engine {

/// The calling thread's way into the JVM, which is started at the first use: a process can only
/// ever have one. Local references made while a scope lives are released with it.
class JniScope {
public:
    /// Throws JavaError when the JVM cannot be started.
    JniScope();
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* Env() const { return env; }
    JNIEnv* operator->() const { return env; }

    /// Turns a pending Java exception into a JavaError.
    void Check() const;
    /// Passes on the result of a JNI call, unless that call raised an exception.
    template <typename T>
    T Checked(T result) const {
        Check();
        return result;
    }

    jmethodID Method(jclass type, const char* name, const char* signature) const;
    jclass SystemClass(const char* name) const;
    jstring NewString(const std::optional<std::string>& text) const;

private:
    std::string Describe(jthrowable error) const;

    JNIEnv* env;
};

/// Absent for null.
std::optional<std::string> TextOf(JNIEnv* env, jobject string);

}  // namespace engine
