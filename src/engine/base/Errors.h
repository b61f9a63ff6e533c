// The kinds of error that the engine and the game throw.
#pragma once

#include <stdexcept>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

/// A lookup by key, name or number found nothing under it.
struct KeyNotFoundError : Error {
    using Error::Error;
};

/// A value is not of the type that it is taken for.
struct InvalidCastError : Error {
    using Error::Error;
};

/// A link is empty, or its target is gone.
struct MissingReferenceError : Error {
    using Error::Error;
};

struct MissingComponentError : Error {
    using Error::Error;
};

/// A text or value does not have the form that its reader expects.
struct FormatError : Error {
    using Error::Error;
};

/// A content file is faulty. The message names the file, the line and the object.
struct ContentError : Error {
    using Error::Error;
};

}  // namespace engine
