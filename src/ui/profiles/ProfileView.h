#pragma once

#include <string>

#include "shell/views/View.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

/// The card of one profile.
class ProfileView final : public View {
public:
    static void Describe(TypeBuilder<ProfileView>& type);

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    const std::string& ProfileName() const;
    void SetProfileName(std::string name);
    const std::string& StatText() const;
    void SetStatText(std::string text);

    void OnEditClicked() { onEdit.Raise(*this); }
    void OnSelectClicked() { onSelected.Raise(*this, selected); }

    Event<ProfileView&> onEdit;
    /// With whether the card was selected already.
    Event<ProfileView&, bool> onSelected;

private:
    void OnCreated() override { ShowSelectionAtOnce(); }
    void OnStart() override;
    void ShowSelectionAtOnce();

    Handle<Text> profileNameText;
    Handle<Text> statText;
    Handle<Button> editButton;
    Handle<Button> selectButton;
    /// Opaque on the selected card, and clear on the others.
    Handle<UIImage> selectImage;
    bool selected = false;
};

}  // namespace VEXO::Castellune
