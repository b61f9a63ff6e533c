/*
 * Runs the backup screen: it lists the backups, previews the keys of one, and passes requests to
 * dump, load or delete on to the dumper. Each line holds its own backup and raises events with it,
 * which the view handles. A deletion takes two steps with the popup in between, and toDelete
 * carries the name from one to the other. After a dump or a confirmed deletion the list is built
 * again from the files.
 */
#include "services/dumps/DataDumperView.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/InputField.h"
#include "services/dumps/DataDumpViewPopup.h"

namespace VEXO {

using GameObjectExtension::ClearAllChild;

void DataDumperButton::Describe(TypeBuilder<DataDumperButton>& type)
{
    type.Base<Component>()
        .Field("title", &DataDumperButton::title)
        .Method("DeleteClicked", &DataDumperButton::DeleteClicked)
        .Method("LoadClicked", &DataDumperButton::LoadClicked)
        .Method("ViewClicked", &DataDumperButton::ViewClicked);
}

void DataDumperButton::Setup(DataDumped data)
{
    dataDumped = std::move(data);
    // Read from the member, since the parameter has been moved from.
    title->SetText(dataDumped.BackupName());
}

void DataDumperView::Describe(TypeBuilder<DataDumperView>& type)
{
    type.Base<Component>()
        .Inject(&DataDumperView::dataDumper)
        .Field("databuttonPrefab", &DataDumperView::databuttonPrefab)
        .Field("keyPrefab", &DataDumperView::keyPrefab)
        .Field("rootButtons", &DataDumperView::rootButtons)
        .Field("titleView", &DataDumperView::titleView)
        .Field("timeStampView", &DataDumperView::timeStampView)
        .Field("rootKeysView", &DataDumperView::rootKeysView)
        .Field("inputFileName", &DataDumperView::inputFileName)
        .Field("popup", &DataDumperView::popup)
        .Field("root", &DataDumperView::root)
        .Field("direcotyPath", &DataDumperView::direcotyPath)
        .Method("Open", &DataDumperView::Open)
        .Method("Close", &DataDumperView::Close)
        .Method("DumpCurrentData", &DataDumperView::DumpCurrentData);
}

void DataDumperView::Open()
{
    direcotyPath->SetText(dataDumper->Path().string());
    root->SetActive(true);
    Reset();
}

void DataDumperView::Close()
{
    inputFileName->SetText({});
    ClearPreview();
    // The lines and the backups they hold go away with the closing; Open builds them again through
    // Reset.
    ClearAllChild(&rootButtons->object());
    root->SetActive(false);
}

void DataDumperView::Reset()
{
    inputFileName->SetText({});
    ClearPreview();
    RefreshButtons();
}

void DataDumperView::ClearPreview()
{
    ClearAllChild(&rootKeysView->object());
    titleView->SetText("Info");
    timeStampView->SetText({});
}

void DataDumperView::RefreshButtons()
{
    ClearAllChild(&rootButtons->object());
    for (DataDumped& backup : dataDumper->GetBackups()) {
        DataDumperButton& button = Instantiate(databuttonPrefab, &rootButtons->object());
        // The list of backups exists only for this loop, so each one can be moved into its line
        // without copying its records.
        button.Setup(std::move(backup));
        button.OnDeleteClicked.Add(this, &DataDumperView::DeleteData);
        button.OnViewClicked.Add(this, &DataDumperView::ViewData);
        button.OnDLoadClicked.Add(this, &DataDumperView::LoadData);
    }
}

void DataDumperView::RefreshPreview(const DataDumped& data)
{
    ClearAllChild(&rootKeysView->object());
    titleView->SetText(data.BackupName());
    timeStampView->SetText(data.TimeStampText());
    // The preview shows the keys alone and leaves their texts out.
    for (const auto& [key, text] : data.Data()) {
        Instantiate(keyPrefab, &rootKeysView->object()).SetText(key);
    }
}

void DataDumperView::DeleteData(const DataDumped& data)
{
    // The name is copied because the reference belongs to the line that raised the event, and the
    // answer comes later.
    toDelete = data.BackupName();
    // The order of the labels fixes the answers: "OK" is 0 and "CANCEL" is 1. AnswerDelete relies
    // on it, so the two must change together.
    popup->DisplayPopup("Delete ?", {"OK", "CANCEL"},
                        [view = Handle(this)](int answer) { view->AnswerDelete(answer); });
}

void DataDumperView::AnswerDelete(int answer)
{
    constexpr int Ok = 0;
    // Any other answer leaves the backup and the list as they are.
    if (answer == Ok) {
        dataDumper->DeleteData(toDelete);
        RefreshButtons();
    }
}

void DataDumperView::DumpCurrentData()
{
    if (!inputFileName->GetText().empty()) {
        // The field is emptied only after the dump, so the typed name is still there if writing
        // the file throws.
        DumpCurrentData_LL(inputFileName->GetText());
        inputFileName->SetText({});
    }
}

void DataDumperView::DumpCurrentData_LL(const std::string& filename)
{
    // A name that the dumper refuses writes nothing, and the list is read again all the same.
    dataDumper->DumpAndSaveKeys(filename);
    RefreshButtons();
}

void DataDumperDebugButton::Describe(TypeBuilder<DataDumperDebugButton>& type)
{
    type.Base<Component>().Method("Open", &DataDumperDebugButton::Open);
}

void DataDumperDebugButton::Open()
{
    // The view is searched for at each press, so no link to it has to be kept while scenes come
    // and go.
    Handle(GetScenes().FindFirst<DataDumperView>())->Open();
}

}  // namespace VEXO
