#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Engine.h"

namespace VEXO::Dorivaridazur {
class LocaleManager;
}  // namespace VEXO::Dorivaridazur

namespace VEXO::Castellune {

/// Opens a page for grown-ups: the address in `target` when one is set, and otherwise the page of that name that ships
/// with the game, in the language shown. It belongs behind the parental gate.
class HyperlinkView final : public Component {
public:
    static void Describe(TypeBuilder<HyperlinkView>& type);

    void Access() const;
    /// The shipped page's file in the language shown, else in the first base language that has it.
    std::optional<std::filesystem::path> FindPage() const;

private:
    Handle<Dorivaridazur::LocaleManager> localeManager;
    std::string target;
    /// A plain name, such as "privacy", of a file in "pages" beside a locale's texts.
    std::string page;
};

}  // namespace VEXO::Castellune
