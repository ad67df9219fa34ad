/*
 * Declares the JNI-backed JavaObject, which owns one global reference and uses it either as an
 * instance or as a class, as its kind says.
 */
#pragma once

#include "engine/android/java.h"
#include "engine/java/jni_scope.h"

namespace engine {

/// A JavaObject over a global JNI reference.
class JniObject final : public JavaObject {
public:
    // Decides whether methods are looked up and called as instance methods or as static ones.
    enum class Kind { Instance, Class };

    /// `className` is the type under which the object is passed to methods.
    JniObject(const JniScope& jni, jobject local, Kind kind, std::string_view className);
    ~JniObject() override;
    // A copy would delete the same global reference a second time.
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    // Still owned by this object, and valid only while it lives.
    jobject Handle() const { return handle; }

    void Call(std::string_view method, const JavaArguments& arguments) const override;
    bool CallForBool(std::string_view method, const JavaArguments& arguments) const override;
    std::optional<std::string> CallForText(std::string_view method,
                                           const JavaArguments& arguments) const override;
    std::unique_ptr<JavaObject> CallForObject(std::string_view method,
                                              std::string_view resultClass) const override;

private:
    // Its values may hold local references, so it must be used within the JniScope it was prepared
    // in.
    struct Invocation {
        jmethodID method = nullptr;
        std::vector<jvalue> values;
    };

    Invocation Prepare(const JniScope& jni, std::string_view method, const JavaArguments& arguments,
                       std::string_view resultDescriptor) const;
    jobject InvokeForObject(const JniScope& jni, const Invocation& call) const;
    // Only valid for Kind::Class, where the handle refers to a java.lang.Class.
    jclass AsClass() const { return static_cast<jclass>(handle); }

    jobject handle;
    Kind kind;
    std::string className;
};

}  // namespace engine
