// The testers' screen that makes, shows, restores and deletes backups.
#pragma once

#include "services/dumps/DataPersistenceDumper.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace VEXO {

class DataDumpViewPopup;

/// One backup's line in the list.
class DataDumperButton final : public Component {
public:
    using DataDumped = DataPersistenceDumper::DataDumped;

    static void Describe(TypeBuilder<DataDumperButton>& type);

    void Setup(DataDumped data);
    void DeleteClicked() { OnDeleteClicked.Raise(dataDumped); }
    void LoadClicked() { OnDLoadClicked.Raise(dataDumped); }
    void ViewClicked() { OnViewClicked.Raise(dataDumped); }

    Event<const DataDumped&> OnDeleteClicked;
    Event<const DataDumped&> OnViewClicked;
    Event<const DataDumped&> OnDLoadClicked;

private:
    DataDumped dataDumped;
    Handle<Text> title;
};

class DataDumperView final : public Component {
public:
    using DataDumped = DataPersistenceDumper::DataDumped;

    static void Describe(TypeBuilder<DataDumperView>& type);

    void Open();
    void Close();
    void Reset();
    void ClearPreview();
    /// Reads the backup folder anew.
    void RefreshButtons();
    void RefreshPreview(const DataDumped& data);

    void ViewData(const DataDumped& data) { RefreshPreview(data); }
    /// Records that the backup lacks stay.
    void LoadData(const DataDumped& data) { dataDumper->LoadData(data, false); }
    /// Asks first.
    void DeleteData(const DataDumped& data);
    void AnswerDelete(int answer);
    /// Under the name that was typed, if one was.
    void DumpCurrentData();
    void DumpCurrentData_LL(const std::string& filename);

private:
    Handle<DataPersistenceDumper> dataDumper;
    Handle<DataDumperButton> databuttonPrefab;
    Handle<Text> keyPrefab;
    Handle<Transform> rootButtons;
    Handle<Text> titleView;
    Handle<Text> timeStampView;
    Handle<Transform> rootKeysView;
    Handle<InputField> inputFileName;
    Handle<DataDumpViewPopup> popup;
    Handle<SceneObject> root;
    Handle<Text> direcotyPath;
    /// The name of the backup that the popup is asking about.
    std::string toDelete;
};

/// Lets a debug page, which cannot link to a scene, open the view.
class DataDumperDebugButton final : public Component {
public:
    static void Describe(TypeBuilder<DataDumperDebugButton>& type);

    void Open();
};

}  // namespace VEXO
