#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Calls into Java by name. Only interfaces are here, so that any code can use them while only the
// Android program links a JVM (engine/java).

namespace engine {

/// A class or method is missing, or the Java code threw. The message holds Java's stack trace.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;

/// A boolean, an int, a String (absent: null) or an object. The kinds pick the method's overload.
using JavaArgument = std::variant<bool, int, std::optional<std::string>, const JavaObject*>;
using JavaArguments = std::vector<JavaArgument>;

/// Holds on to a Java object, or to a class; the methods called on a class are its static ones.
/// Every call throws JavaError when it fails. Safe on any thread.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual void Call(std::string_view method, const JavaArguments& arguments = {}) const = 0;
    virtual bool CallForBool(std::string_view method,
                             const JavaArguments& arguments = {}) const = 0;
    virtual std::optional<std::string> CallForText(std::string_view method,
                                                   const JavaArguments& arguments = {}) const = 0;
    /// `resultClass` is the declared type of the result, which must not be null.
    virtual std::unique_ptr<JavaObject> CallForObject(std::string_view method,
                                                      std::string_view resultClass) const = 0;
};

/// The Java side of the Android program. As a service it exists in that program alone.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    /// By its qualified name, such as "java.lang.System". Throws JavaError.
    virtual std::unique_ptr<JavaObject> FindClass(std::string_view name) const = 0;
    virtual const JavaObject& CurrentActivity() const = 0;
};

/// Whether this is the Android program, in which `The<JavaRuntime>()` exists.
bool IsAndroid();

}  // namespace engine
