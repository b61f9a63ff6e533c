/*
 * Keeps the options, the chosen index and the caption together, and builds the rows of the list
 * anew at each opening. Until loading is done, SetOptions and SetValue just store what they are
 * given, so the fields may arrive in either order; OnEnabled then clamps the index and shows the
 * caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    type.Base<Control>()
        .Field("options", &Dropdown::Options, &Dropdown::SetOptions)
        .Field("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    options = std::move(texts);
    if (loaded) {
        value = Clamped(value);
        ShowCaption();
    }
}

void Dropdown::AddOption(std::string text)
{
    options.push_back(std::move(text));
    ShowCaption();
}

int Dropdown::Clamped(int index) const
{
    // The lower limit is applied last, so that with no options, where the upper limit is -1, the
    // result is 0.
    return std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
}

void Dropdown::SetValue(int index)
{
    if (!loaded) {
        value = index;
    } else if (Clamped(index) != value) {
        value = Clamped(index);
        ShowCaption();
        onValueChanged.Raise(value);
    }
}

void Dropdown::Open()
{
    // Rows left from an earlier opening would otherwise be doubled.
    Close();
    for (int index = 0; const std::string& option : options) {
        Button& row = Instantiate(item, item->object().Parent());
        row.object().name = option;
        row.object().SetActive(true);
        Handle(row.GetComponentInChildren<Text>(Search::IncludeInactive))->SetText(option);
        row.onClick.Add(this, [this, chosen = index++] {
            // Closing comes first, so listeners to onValueChanged find the list already closed.
            Close();
            SetValue(chosen);
        });
        rows.emplace_back(&row.object());
    }
    list->SetActive(true);
}

void Dropdown::Close()
{
    // The member is emptied before the first row is destroyed, so a further Close finds nothing to
    // destroy twice.
    for (const Handle<SceneObject>& row : std::exchange(rows, {})) {
        Destroy(row);
    }
    if (list) {
        list->SetActive(false);
    }
}

void Dropdown::OnEnabled()
{
    Control::OnEnabled();
    value = Clamped(value);
    ShowCaption();
}

void Dropdown::OnDisabled()
{
    Close();
    Control::OnDisabled();
}

void Dropdown::ShowCaption()
{
    if (caption) {
        caption->SetText(options.empty() ? "" : options.begin()[Clamped(value)]);
    }
}

}  // namespace engine
