/*
 * Opens either a link or a page file from the game's resources. Access prefers the link; otherwise
 * FindPage looks for the page beside the texts of each locale in the chain.
 */
#include "ui/flow/HyperlinkView.h"

#include <algorithm>
#include <cctype>

#include "core/objects/GameObjectUtils.h"
#include "engine/content/Resources.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "localization/locales/LocaleManager.h"

namespace VEXO::Castellune {
namespace {

// Accepts "privacy" but refuses "../privacy" and an empty name. The cast is needed because isalnum
// is undefined for negative char values.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '-' || character == '_';
    });
}

}  // namespace

void HyperlinkView::Describe(TypeBuilder<HyperlinkView>& type)
{
    type.Base<Component>()
        .Inject(&HyperlinkView::localeManager)
        .Field("target", &HyperlinkView::target)
        .Field("page", &HyperlinkView::page)
        .Method("Access", &HyperlinkView::Access);
}

void HyperlinkView::Access() const
{
    if (!target.empty()) {
        GetDevice().OpenLink(target);
    } else if (const auto file = FindPage()) {
        GetDevice().OpenFile(*file);
    } else {
        // Reached for a refused name and for absent locales as well as for a page that no locale
        // has.
        Log::Error(fmt::format("No page \"{}\" ships for {}", page, GameObjectUtils::GetPath(object())));
    }
}

std::optional<std::filesystem::path> HyperlinkView::FindPage() const
{
    // The name is joined into a path, so it may not climb out of the locale's folder or into another.
    if (!IsPlainName(page) || !localeManager || !localeManager->LocaleUI()) {
        return std::nullopt;
    }
    // The order of the chain decides: the first locale with the page wins.
    for (const Dorivaridazur::ILocale* locale : localeManager->LocaleUI()->Chain()) {
        const std::string& asset = locale->AssetPath();
        // Keeps the slash: "a/b/texts" gives "a/b/". Without a slash, npos + 1 wraps to 0 and the
        // folder is empty.
        const std::string folder = asset.substr(0, asset.rfind('/') + 1);
        if (auto file = GetResources().FindFile(folder + "pages/" + page + ".html")) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace VEXO::Castellune
