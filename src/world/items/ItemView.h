#pragma once

#include <string>

#include "core/objects/IDependencies.h"
#include "shell/views/View.h"

namespace engine {
class UIImage;
class Sprite;
class Text;
}  // namespace engine

namespace VEXO {

/// Shows an item's picture and, when it has a text for it, its label.
class ItemView : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<ItemView>& type);

    const Asset<Sprite>& Body() const { return body; }
    void SetBody(Sprite* sprite);
    const std::string& Label() const { return label; }
    void SetLabel(std::string text);
    virtual void Refresh();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

protected:
    void OnCreated() override;

    Handle<UIImage> bodyImage;
    Handle<Text> labelText;
    bool refreshAtStart = false;
    std::string label;
    Asset<Sprite> body;
};

}  // namespace VEXO
