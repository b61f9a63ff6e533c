// The events that content can bind on the components of the older framework.
#pragma once

#include <memory>
#include <string>

#include "engine/events/BoundEvent.h"
#include "engine/objects/Component.h"
#include "legacy/config/ConfigCodec.h"
#include "legacy/text/TextMgr.h"

// Gives short names to the bound events, one for each kind of payload. Scene objects, components
// and touchables travel as handles rather than references. `Touchable` is only declared here,
// because its own header includes this one to declare its event members.
class Touchable;

using EventVoid = engine::BoundEvent<>;
using Eventbool = engine::BoundEvent<bool>;
using EventInt = engine::BoundEvent<int>;
using EventString = engine::BoundEvent<std::string>;
using EventFloat = engine::BoundEvent<float>;
using EventColor = engine::BoundEvent<engine::Color>;
using EventGO = engine::BoundEvent<engine::Handle<engine::SceneObject>>;
using EventCpt = engine::BoundEvent<engine::Handle<engine::Component>>;
using EventV3 = engine::BoundEvent<engine::Vec3>;
using EventLg = engine::BoundEvent<TextMgr::Language>;
using EventConf = engine::BoundEvent<std::shared_ptr<IConfig>>;
using EventTch = engine::BoundEvent<engine::Handle<Touchable>>;
