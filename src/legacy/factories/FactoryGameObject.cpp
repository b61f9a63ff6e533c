/*
 * Backs the typed templates of the interface with two untyped calls, both of which hand the
 * factory's own container on to the engine.
 */
#include "legacy/factories/FactoryGameObject.h"

#include "engine/content/TreeBuilder.h"
#include "engine/objects/Instantiate.h"

using namespace engine;

SceneObject& FactoryGameObject::InstantiatePrefab(const SceneObject* original)
{
    return engine::Instantiate(original, nullptr, &*m_Container);
}

Component& FactoryGameObject::NewComponent_LL(SceneObject& object, std::unique_ptr<Component> component)
{
    return TreeBuilder::AddComponent(object, std::move(component), *m_Container);
}
