/*
 * Sets up a scene's top object, marked asleep, under which Adopt puts an object to make it a root.
 */
#include "engine/scenes/Scene.h"

namespace engine {

Scene::Scene(std::string name, Container* parentContainer)
    : container(this, parentContainer), top(new SceneObject(std::move(name)))
{
    top->scene = this;
    top->asleep = true;
}

// Members are freed in reverse order, so the objects go before the container that injected them.
Scene::~Scene() = default;

void Scene::Adopt(SceneObject& object)
{
    object.SetParent(top.get());
}

}  // namespace engine
