// What the nodes of a menu flow, their screens and their runner expect of one another.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"

class IParentalGateInfo {
public:
    virtual ~IParentalGateInfo() = default;

    virtual bool IsParentalGateNeeded() const = 0;
};

namespace VEXO::IntroMenu::Flow {

inline constexpr const char* GateSuccessTrigger = "ParentalGate:Success";
inline constexpr const char* GateFailTrigger = "ParentalGate:Fail";

/// The graph is faulty.
struct FlowException : Error {
    using Error::Error;
    FlowException(const std::string& message, std::exception_ptr inner) : Error(message), inner(std::move(inner)) {}

    std::exception_ptr inner;
};

class ICleanable {
public:
    virtual ~ICleanable() = default;

    /// Removes what a run added. The graph is made of assets, which outlive the scene that ran them.
    virtual void Clean() = 0;
};

class IInstantiator {
public:
    virtual ~IInstantiator() = default;

    /// Copies a screen's template under `parent`, which may be null.
    virtual SceneObject& Instantiate(const SceneObject& original, Transform* parent) = 0;
};

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual const std::string& TriggerRequested() const = 0;
    virtual void SetTriggerRequested(std::string trigger) = 0;
};

/// A node, or the component that drives a node's screen.
class IRunnable {
public:
    virtual ~IRunnable() = default;

    /// Tells the handler which trigger to follow before it ends.
    virtual Routine Run(Handle<ITriggerHandler> handler) = 0;
};

}  // namespace VEXO::IntroMenu::Flow
