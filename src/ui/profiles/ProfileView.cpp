/*
 * Shows a profile's name, a stat text and a selection mark, and raises events for presses on its
 * two buttons. The texts are kept in the text widgets alone, so the getters return what is on
 * display. The selection is a flag mirrored by the alpha of an image, which fades on an active
 * card and jumps on an inactive one.
 */
#include "ui/profiles/ProfileView.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {
namespace {

constexpr float SelectSeconds = 0.3F;
constexpr float DeselectSeconds = 0.05F;

}  // namespace

void ProfileView::Describe(TypeBuilder<ProfileView>& type)
{
    type.Base<View>()
        .Field("profileNameText", &ProfileView::profileNameText)
        .Field("statText", &ProfileView::statText)
        .Field("editButton", &ProfileView::editButton)
        .Field("selectButton", &ProfileView::selectButton)
        .Field("selectImage", &ProfileView::selectImage)
        .Field("selected", &ProfileView::selected)
        .Property("ProfileName", &ProfileView::ProfileName, &ProfileView::SetProfileName)
        .Property("StatText", &ProfileView::StatText, &ProfileView::SetStatText);
}

void ProfileView::OnStart()
{
    View::OnStart();
    editButton->onClick.Add(this, &ProfileView::OnEditClicked);
    selectButton->onClick.Add(this, &ProfileView::OnSelectClicked);
}

void ProfileView::SetSelected(bool value)
{
    selected = value;
    if (!object().IsActiveInHierarchy()) {
        ShowSelectionAtOnce();
        return;
    }
    // An earlier fade must end first, as both would write the same alpha. This stops every routine
    // started on the card, not just the fade. The new fade begins at the present alpha, so
    // deselecting at 0.5 runs from 0.5 to 0 without a jump.
    StopAllRoutines();
    Start(AnimationUtils::Fade(selectImage, selectImage->GetColor().a, selected ? 1.0F : 0.0F,
                               selected ? SelectSeconds : DeselectSeconds, Ease::Linear));
}

void ProfileView::ShowSelectionAtOnce()
{
    selectImage->SetColor(selectImage->GetColor().WithAlpha(selected ? 1.0F : 0.0F));
}

const std::string& ProfileView::ProfileName() const
{
    return profileNameText->GetText();
}

void ProfileView::SetProfileName(std::string name)
{
    profileNameText->SetText(std::move(name));
}

const std::string& ProfileView::StatText() const
{
    return statText->GetText();
}

void ProfileView::SetStatText(std::string text)
{
    statText->SetText(std::move(text));
}

}  // namespace VEXO::Castellune
