#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO::Castellune {

/// Opens an address outside the game. It belongs behind the parental gate.
class HyperlinkView final : public Component {
public:
    static void Describe(TypeBuilder<HyperlinkView>& type);

    void Access() const;

private:
    std::string target;
};

}  // namespace VEXO::Castellune
