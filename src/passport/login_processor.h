#pragma once

#include <string>

namespace passport {

/// The end that every successful login shares.
struct LoginProcessor {
    /// Makes the answer's account the current one and saves it. An answer that cannot be read
    /// throws base::JsonError and changes nothing.
    static void LoginProcess(const std::string& resultJson);
};

}  // namespace passport
