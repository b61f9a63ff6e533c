#pragma once

#include <string>

#include "shell/views/View.h"

namespace engine {
class Text;
}

namespace VEXO::Castellune {

/// The line of a form that says what is wrong with the input.
class ErrorDisplayer final : public View {
public:
    static void Describe(TypeBuilder<ErrorDisplayer>& type);

    /// Empty while no error is shown.
    std::string ErrorMessage() const;
    /// An empty message hides the line.
    void SetErrorMessage(std::string message);

private:
    void OnCreated() override;

    Handle<Text> errorMessage;
    /// Optional: an icon that shakes at each error.
    Handle<Transform> warning;
    Vec3 warningLocalPosition;
};

}  // namespace VEXO::Castellune
