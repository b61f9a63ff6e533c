// The base of the installers that bind one component of their scene:
//
//     class AudioSystemInstaller final : public ServiceInstaller<AudioSystem> { ... };
//     type.Base<Installer>().Field("audioSystem", &AudioSystemInstaller::service);
#pragma once

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO {

template <class Service>
class ServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override
    {
        if (!service) {
            service = GetComponent<Service>();
        }
        container.Bind<Service>(*service);
    }

protected:
    /// Content may leave this out when the service is on the installer's own object.
    Handle<Service> service;
};

}  // namespace VEXO
