#pragma once

#include <stdexcept>

namespace StandIn {

/// Its text is one line of UTF-8 for the user: what is wrong, then what to do about it.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A failure that lies in the arguments or in the files they name.
class BadInput : public Failure {
public:
    using Failure::Failure;
};

}  // namespace StandIn
