/*
 * Measures glyphs and kerning of a font file at one large size and hands them out as fractions of
 * the font size. Loading opens the file and starts empty caches, which `GetGlyph` and `Kerning`
 * fill on demand. A glyph with ink carries an image that shares the open file and renders only
 * when asked for its pixels.
 */
#include "engine/graphics/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Surface.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

/// Glyphs are measured and rendered at this size and then shrunk, so a layout is the same on every screen.
constexpr int MasterSize = 192;
/// Clear pixels around a glyph, which let its edges be smoothed at small sizes.
constexpr int Margin = 12;
constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/andika";

/// An open font file. The glyphs' images share it, and render from it when they are first drawn.
class FontFile {
public:
    explicit FontFile(const std::filesystem::path& path)
    {
        // The library counts its initialisations, so each open file holds one and gives it back
        // with its own `TTF_Quit`.
        TTF_Init();
        font = TTF_OpenFont(path.c_str(), MasterSize);
        if (font == nullptr) {
            // Copied before the library is shut down. The destructor does not run when a
            // constructor throws, so `TTF_Quit` is called here.
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw FormatError("the font cannot be opened: " + reason);
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // A copy would close the same font twice.
    FontFile(const FontFile&) = delete;
    ~FontFile()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* WithOutline(int pixels) const
    {
        // Setting the outline discards the library's cached glyphs even when nothing changes. The
        // outline is state of the shared font, so each use asks for the one it needs.
        if (TTF_GetFontOutline(font) != pixels) {
            TTF_SetFontOutline(font, pixels);
        }
        return font;
    }

private:
    TTF_Font* font;
};

/// The smallest box around the pixels that are not clear, as its least corner and the one beyond its greatest.
std::pair<Vec2i, Vec2i> InkBox(const Bitmap& bitmap)
{
    Vec2i min = bitmap.size;
    Vec2i max;
    const Pixel* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x, ++pixel) {
            if (pixel->a != 0) {
                min.x = std::min(min.x, x);
                min.y = std::min(min.y, y);
                max.x = std::max(max.x, x + 1);
                // Rows come in ascending order, so the latest row with ink is the greatest.
                max.y = y + 1;
            }
        }
    }
    return {min, max};
}

// Sharing the file keeps it open for as long as an image may still have to render, even if the
// font itself is gone.
class GlyphImage final : public Image {
public:
    GlyphImage(std::shared_ptr<const FontFile> file, char32_t character, int outline, Vec2 size)
        : Image(size, 1.0F), file(std::move(file)), character(character), outline(outline)
    {
    }

    Bitmap Rasterize(Vec2i pixels) const override
    {
        constexpr SDL_Color White{255, 255, 255, 255};
        const Bitmap cell = ToBitmap(Surface(TTF_RenderGlyph32_Blended(file->WithOutline(outline), character, White)));
        const auto [min, max] = InkBox(cell);
        Bitmap master{Vec2i(size)};
        // The ink is centred by its own pixels, wherever it sits in the rendered cell. Limiting it
        // to the master's size keeps the copy within both bitmaps.
        const Vec2i ink = glm::min(max - min, master.size);
        const Vec2i corner = (master.size - ink) / 2;
        for (int y = 0; y < ink.y; ++y) {
            std::copy_n(&cell.At(min.x, min.y + y), ink.x, &master.At(corner.x, corner.y + y));
        }
        return master.Resized(pixels);
    }

private:
    std::shared_ptr<const FontFile> file;
    char32_t character;
    int outline;
};

}  // namespace

struct Font::Face {
    Glyph Measure(char32_t character, int outline) const
    {
        Vec2i min;
        Vec2i max;
        int advance = 0;
        // Measured without an outline, so that outlined text advances just like the plain text
        // drawn over it.
        TTF_GlyphMetrics32(file->WithOutline(0), character, &min.x, &max.x, &min.y, &max.y, &advance);
        Glyph glyph{.advance = IsIgnorable(character) ? 0.0F : static_cast<float>(advance) / MasterSize};
        // A font may give ink to a character that it then draws as nothing, such as the soft hyphen.
        if (max.x > min.x && max.y > min.y && !IsInvisible(character)) {
            // The box grows alike on all sides: ink 100 pixels wide with an outline of 10 becomes
            // 144, which is 0.75 of the font size.
            min -= Margin + outline;
            max += Margin + outline;
            glyph.box = Rect::FromMinMax(Vec2(min) / float{MasterSize}, Vec2(max) / float{MasterSize});
            glyph.image = std::make_shared<GlyphImage>(file, character, outline, max - min);
        }
        return glyph;
    }

    std::shared_ptr<const FontFile> file;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

void Font::Describe(TypeBuilder<Font>& type)
{
    type.Base<DataAsset>().Field("file", &Font::file);
}

Asset<Font> Font::Regular()
{
    return GetResources().Load<Font>("fonts/Regular");
}

Asset<Font> Font::Bold()
{
    return GetResources().Load<Font>("fonts/Bold");
}

const Glyph& Font::GetGlyph(char32_t character, float outline) const
{
    // Outlines are told apart in whole master pixels: 0.05 is 9.6 and shares the entry for 10.
    const std::pair key(character, RoundToInt(Clamp01(outline) * MasterSize));
    auto found = face->glyphs.find(key);
    if (found == face->glyphs.end()) {
        found = face->glyphs.emplace(key, face->Measure(character, key.second)).first;
    }
    // Later insertions do not move a map's entries, so the reference outlasts further calls while
    // this face is kept.
    return found->second;
}

bool Font::HasGlyph(char32_t character) const
{
    return TTF_GlyphIsProvided32(face->file->WithOutline(0), character) != 0;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    // One lookup both finds and reserves the entry. The order of the pair matters, and -6 pixels
    // become -0.03125.
    const auto [entry, isNew] = face->kernings.try_emplace({left, right});
    if (isNew) {
        const int pixels = TTF_GetFontKerningSizeGlyphs32(face->file->WithOutline(0), left, right);
        entry->second = static_cast<float>(pixels) / MasterSize;
    }
    return entry->second;
}

void Font::OnLoaded()
{
    const auto inSystem = SystemFontFolder / std::filesystem::path(file).filename();
    // A fresh face also drops measurements cached from a file loaded earlier.
    face = std::make_shared<Face>();
    // The resources come first; failing that, the bare file name is looked for in the system's
    // folder.
    face->file = std::make_shared<FontFile>(GetResources().FindFile("fonts/" + file).value_or(inSystem));
}

}  // namespace engine
