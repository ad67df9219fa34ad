/*
 * Calls Java methods by name through JNI, on an instance or on the static side of a class. Each
 * call opens its own JniScope, lets Prepare convert the arguments and look up the method, invokes
 * it, and turns a Java exception into a JavaError. What the caller gets back is a plain value or a
 * new global reference, so it outlives the scope.
 */
#include "engine/java/jni_object.h"

#include <fmt/format.h>

#include "base/text.h"

namespace engine {
namespace {

constexpr std::string_view StringDescriptor = "Ljava/lang/String;";

// "java.lang.Object" becomes "Ljava/lang/Object;", the form that JNI signatures use.
std::string DescriptorOf(std::string_view className) {
    return "L" + base::ReplaceAll(className, ".", "/") + ";";
}

}  // namespace

// The global reference keeps the object alive after the scope that `local` belongs to has ended.
// If this throws, the destructor does not run, but then there is no reference to release.
JniObject::JniObject(const JniScope& jni, jobject local, Kind kind, std::string_view className)
    : handle(jni->NewGlobalRef(local)), kind(kind), className(className) {
    if (handle == nullptr) {
        throw JavaError(fmt::format("a {} was needed, but there is only null", className));
    }
}

JniObject::~JniObject() {
    try {
        // Any thread may delete a global reference, and the scope attaches this one if need be. An
        // exception must not leave the destructor.
        JniScope()->DeleteGlobalRef(handle);
    } catch (const JavaError&) {
        // With the JVM out of memory, one lost reference is the lesser harm.
    }
}

void JniObject::Call(std::string_view method, const JavaArguments& arguments) const {
    // Must outlive the invocation, since strings among the prepared values are local references of
    // this scope.
    const JniScope jni;
    const Invocation call = Prepare(jni, method, arguments, "V");
    if (kind == Kind::Class) {
        jni->CallStaticVoidMethodA(AsClass(), call.method, call.values.data());
    } else {
        jni->CallVoidMethodA(handle, call.method, call.values.data());
    }
    jni.Check();
}

bool JniObject::CallForBool(std::string_view method, const JavaArguments& arguments) const {
    const JniScope jni;
    const Invocation call = Prepare(jni, method, arguments, "Z");
    return jni.Checked(
        kind == Kind::Class
            ? jni->CallStaticBooleanMethodA(AsClass(), call.method, call.values.data())
            : jni->CallBooleanMethodA(handle, call.method, call.values.data()));
}

std::optional<std::string> JniObject::CallForText(std::string_view method,
                                                  const JavaArguments& arguments) const {
    const JniScope jni;
    // The text is copied out before the scope ends and takes the Java string with it.
    return TextOf(jni.Env(),
                  InvokeForObject(jni, Prepare(jni, method, arguments, StringDescriptor)));
}

// `resultClass` must be the return type exactly as the method declares it, not a subclass, since
// it is part of the signature looked up. A null result throws, by way of the JniObject
// constructor.
std::unique_ptr<JavaObject> JniObject::CallForObject(std::string_view method,
                                                     std::string_view resultClass) const {
    const JniScope jni;
    const jobject result =
        InvokeForObject(jni, Prepare(jni, method, {}, DescriptorOf(resultClass)));
    return std::make_unique<JniObject>(jni, result, Kind::Instance, resultClass);
}

// Builds the signature and the values side by side, so both keep the order of the arguments. For
// true, 3 and a text, with the result "V", the signature is "(ZILjava/lang/String;)V". A method
// that does not match it exactly is not found, which throws a JavaError.
JniObject::Invocation JniObject::Prepare(const JniScope& jni, std::string_view method,
                                         const JavaArguments& arguments,
                                         std::string_view resultDescriptor) const {
    Invocation call;
    std::string parameters;
    for (const JavaArgument& argument : arguments) {
        if (const auto* flag = std::get_if<bool>(&argument)) {
            parameters += 'Z';
            call.values.push_back({.z = *flag});
        } else if (const auto* number = std::get_if<int>(&argument)) {
            parameters += 'I';
            call.values.push_back({.i = *number});
        } else if (const auto* text = std::get_if<std::optional<std::string>>(&argument)) {
            // An absent text still counts as a String in the signature, and is passed as null.
            parameters += StringDescriptor;
            call.values.push_back({.l = jni.NewString(*text)});
        } else {
            const auto& object =
                dynamic_cast<const JniObject&>(*std::get<const JavaObject*>(argument));
            // The name given at construction decides, not the object's actual class, as JNI does
            // not look for overloads that would also accept it.
            parameters += DescriptorOf(object.className);
            call.values.push_back({.l = object.handle});
        }
    }

    const std::string name(method);
    const std::string signature = fmt::format("({}){}", parameters, resultDescriptor);
    call.method =
        kind == Kind::Class
            ? jni.Checked(jni->GetStaticMethodID(AsClass(), name.c_str(), signature.c_str()))
            : jni.Method(jni->GetObjectClass(handle), name.c_str(), signature.c_str());
    return call;
}

jobject JniObject::InvokeForObject(const JniScope& jni, const Invocation& call) const {
    return jni.Checked(
        kind == Kind::Class
            ? jni->CallStaticObjectMethodA(AsClass(), call.method, call.values.data())
            : jni->CallObjectMethodA(handle, call.method, call.values.data()));
}

}  // namespace engine
