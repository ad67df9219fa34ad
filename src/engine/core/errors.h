#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

/// The name of a C++ type without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

/// Logs `error` with the path of `where`, which may be nullptr.
void ReportException(const Object* where, const std::exception& error);

/// Runs `call`. An exception is logged against `where` and ends that call alone.
/// Returns whether the call ran to its end.
template <typename Call>
bool Guarded(const Object* where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportException(where, error);
        return false;
    }
}

}  // namespace engine
