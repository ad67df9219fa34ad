/*
 * Makes readable messages from C++ types and exceptions, for the log and for errors thrown here.
 */
#include "engine/core/errors.h"

#include <cxxabi.h>

#include <cctype>
#include <memory>

#include "base/log.h"
#include "engine/core/ref.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free; on failure it returns null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t scope; (scope = name.find("::")) != std::string::npos;) {
        // Without a "<" or "," before the scope, npos + 1 wraps to 0. So "a::B<c::D>" becomes
        // "B<c::D>", then "B<D>".
        const size_t start = name.find_last_of("<,", scope) + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

void ReportException(const Object* where, const std::exception& error) {
    base::Log(base::LogLevel::Exception,
              where ? fmt::format("{}: {}", where->Path(), error.what()) : error.what());
}

void ThrowAbsentReference(const std::type_info& refType) {
    throw std::runtime_error(fmt::format("use of an absent {}", TypeName(refType)));
}

}  // namespace engine
