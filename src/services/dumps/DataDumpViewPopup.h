// The question that the backup view asks before it deletes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Text;
}

namespace VEXO {

/// Answers as soon as it is pressed.
class DataDumpPopupButton final : public Component, public IPointerDownHandler {
public:
    static void Describe(TypeBuilder<DataDumpPopupButton>& type);

    void Init(const std::string& name, int index);
    void OnPointerDown(const PointerEvent& /*event*/) override { OnClicked.Raise(answer); }

    Event<int> OnClicked;

private:
    Handle<Text> text;
    int answer = 0;
};

class DataDumpViewPopup final : public Component {
public:
    static void Describe(TypeBuilder<DataDumpViewPopup>& type);

    /// The callback gets the index of the chosen label.
    void DisplayPopup(const std::string& question, const std::vector<std::string>& labels,
                      std::function<void(int)> callback);
    void Answer(int index);
    void Reset();

private:
    Handle<Transform> rootButtons;
    Handle<DataDumpPopupButton> buttonPrefab;
    Handle<Text> message;
    std::function<void(int)> OnAnswer;
    std::vector<Handle<SceneObject>> lButtons;
};

}  // namespace VEXO
