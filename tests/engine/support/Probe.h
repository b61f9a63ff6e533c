// A component that writes down what the engine does to it.
#pragma once

#include "engine/events/BoundEvent.h"
#include "support/EngineTest.h"

namespace engine {

struct Journal : Object {
    std::vector<std::string> lines;
};

// A line is the object's name, a space and the event, such as "A created", so one journal shows
// the order of events across several probes.
class Probe : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type)
    {
        // The member behind "friend" is called other because friend is a C++ keyword.
        type.Base<Component>()
            .Field("friend", &Probe::other)
            .Field("asset", &Probe::asset)
            .Field("number", &Probe::number)
            .Field("hidesItself", &Probe::hidesItself)
            .Field("throws", &Probe::throws)
            .Field("onPoke", &Probe::onPoke)
            .Method("Add", &Probe::Add);
    }

    void Add(int amount) { number += amount; }

    Routine CountForEver()
    {
        // The count rises when the routine resumes, not before its first wait: after three
        // resumptions number has grown by three.
        for (;; ++number) {
            co_await NextFrame{};
        }
    }

    Handle<Probe> other;
    Asset<DataAsset> asset;
    int number = 0;
    bool hidesItself = false;
    bool throws = false;
    BoundEvent<int> onPoke;

private:
    void Note(const char* what) { GetService<Journal>().lines.push_back(object().name + " " + what); }

    void OnCreated() override
    {
        // Noted first, so that the line is there even when the probe then hides itself or throws.
        Note("created");
        if (hidesItself) {
            object().SetActive(false);
        }
        if (throws) {
            throw InvalidOperationError("probe failed");
        }
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    // The object's own switch tells the cases apart: "hidden" when the object itself was turned
    // off, "disabled" when it is still on.
    void OnDisabled() override { Note(object().IsActiveSelf() ? "disabled" : "hidden"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroyed() override { Note(other ? "destroyed with its friend" : "destroyed"); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Register<Probe>("Probe"); }

    /// What was noted since the last call.
    static std::vector<std::string> Notes() { return std::exchange(GetService<Journal>().lines, {}); }
};

}  // namespace engine
