/*
 * Checks a record and matches its runtime type against a list of registered types, giving an index
 * that the caller applies to its parallel list of factories.
 */
#include "legacy/factories/FactoryRegister.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflection/TypeBuilder.h"

using namespace engine;

namespace Factories {

bool CheckRecord(const IConfig* record)
{
    if (record == nullptr) {
        Log::Warning("Nothing is made of a null record");
    }
    return record != nullptr;
}

std::optional<std::size_t> ChooseType(const std::vector<const Type*>& types, IConfig& record)
{
    const Type* own = InstanceOf(record).type;
    // The exact type is tried first, or a base registered earlier would win: for a derived record
    // and the list {base, derived} this gives 1, not 0.
    auto chosen = std::ranges::find(types, own);
    if (chosen == types.end()) {
        chosen = std::ranges::find_if(types, [own](const Type* type) {
            const bool isInterface = type->isInterface || type == &TypeOf<IConfig>() || type == &TypeOf<IConfigGO>();
            return !isInterface && own->Is(*type);
        });
    }
    return chosen != types.end() ? std::optional<std::size_t>(chosen - types.begin()) : std::nullopt;
}

}  // namespace Factories
