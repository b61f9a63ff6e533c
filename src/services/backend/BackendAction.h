#pragma once

#include <string>

#include "engine/network/Http.h"

namespace VEXO::Castellune::Backend {

/// One thing that the game asks of the backend.
class BackendAction {
public:
    virtual ~BackendAction() = default;

    /// The form to post. Overrides add their fields after the base's "action".
    virtual engine::HttpFields GetData() const { return {{"action", actionName}}; }
    static std::string FromBool(bool value) { return value ? "true" : "false"; }

    std::string actionName;

protected:
    explicit BackendAction(std::string actionName) : actionName(std::move(actionName)) {}
};

}  // namespace VEXO::Castellune::Backend
