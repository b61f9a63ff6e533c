#pragma once

#include "core/serialization/Serializors.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/banks/BankBase.h"
#include "legacy/config/ConfigCodec.h"
#include "legacy/factories/ConfigFactories.h"

/// A bank of `T`s, each configured from a JSON text that holds one record of the registered type `U`.
template <class T, class U>
class BankConfigurableBase : public BankBase<T, std::shared_ptr> {
protected:
    BankConfigurableBase() = default;

    /// Each element goes by its record's name. A damaged text throws; those before it stay in the bank.
    void LoadDirectory(std::string_view folder)
    {
        const VEXO::JsonSerializor serializor;
        FactoryConfigurableBase<T> factory;
        for (const auto& asset : engine::GetResources().LoadAll<engine::TextAsset>(folder)) {
            const auto record = serializor.Deserialize<std::shared_ptr<U>>(asset->text);
            if (auto element = factory.FindOrInstantiate(record)) {
                this->Register(record->Name(), std::move(element));
            }
        }
    }
};
