#pragma once

#include <exception>
#include <string>

#include "engine/base/Errors.h"

namespace VEXO {

class ParsingException : public engine::FormatError {
public:
    explicit ParsingException(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : FormatError("Can not parse this! " + message), inner(std::move(inner))
    {
    }

    /// The error that caused this one, if any.
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

}  // namespace VEXO
