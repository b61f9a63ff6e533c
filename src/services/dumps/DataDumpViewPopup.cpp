/*
 * Shows a question with one button for each label, and hands the index of the pressed one to a
 * callback. A press travels through the button's event to Answer, which closes the popup.
 */
#include "services/dumps/DataDumpViewPopup.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace VEXO {

void DataDumpPopupButton::Describe(TypeBuilder<DataDumpPopupButton>& type)
{
    type.Base<Component>().Field("text", &DataDumpPopupButton::text);
}

void DataDumpPopupButton::Init(const std::string& name, int index)
{
    object().name = name;
    text->SetText(name);
    answer = index;
}

void DataDumpViewPopup::Describe(TypeBuilder<DataDumpViewPopup>& type)
{
    type.Base<Component>()
        .Field("rootButtons", &DataDumpViewPopup::rootButtons)
        .Field("buttonPrefab", &DataDumpViewPopup::buttonPrefab)
        .Field("message", &DataDumpViewPopup::message);
}

void DataDumpViewPopup::DisplayPopup(const std::string& question, const std::vector<std::string>& labels,
                                     std::function<void(int)> callback)
{
    // Drops the buttons and the callback of a question still open; that callback is then not
    // called.
    Reset();
    object().SetActive(true);
    message->SetText(question);
    OnAnswer = std::move(callback);
    for (const std::string& label : labels) {
        DataDumpPopupButton& button = Instantiate(buttonPrefab, &rootButtons->object());
        // The number of buttons made so far serves as the index, so "OK" and "CANCEL" answer 0 and
        // 1.
        button.Init(label, static_cast<int>(lButtons.size()));
        button.OnClicked.Add(this, &DataDumpViewPopup::Answer);
        lButtons.emplace_back(&button.object());
    }
}

void DataDumpViewPopup::Answer(int index)
{
    // Closed first, so that the callback may fail, or ask another question.
    const auto callback = OnAnswer;
    object().SetActive(false);
    // This empties OnAnswer, which is why the callback was copied beforehand.
    Reset();
    if (callback) {
        callback(index);
    }
}

void DataDumpViewPopup::Reset()
{
    OnAnswer = nullptr;
    // The list is emptied before the first button is destroyed, and the next question counts from
    // 0 again.
    for (const Handle<SceneObject>& button : std::exchange(lButtons, {})) {
        Destroy(button);
    }
}

}  // namespace VEXO
