#include "shell/storage/DataStorageInstaller.h"

#include "core/serialization/Serializors.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/storage/DataPersistence.h"

namespace VEXO {

void DataStorageInstaller::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("freshStart", &Settings::freshStart).Field("dataStoragePrefix", &Settings::dataStoragePrefix);
}

void DataStorageInstaller::Describe(TypeBuilder<DataStorageInstaller>& type)
{
    type.Base<Installer>().Inject(&DataStorageInstaller::settings).Inject(&DataStorageInstaller::sceneContainer);
}

void DataStorageInstaller::InstallBindings(Container& container)
{
    if (!container.HasBinding<ISerializor<std::string>>()) {
        container.BindNew<ISerializor<std::string>, JsonSerializor>();
    }
    container.BindNew<IDataStorage, DataPersistence2>();
}

void DataStorageInstaller::OnStart()
{
    const Handle store = dynamic_cast<DataPersistence2*>(&sceneContainer->Resolve<IDataStorage>());
    store->Initialize(settings->dataStoragePrefix);
    if (settings->freshStart) {
        store->DeleteAll();
    }
}

}  // namespace VEXO
