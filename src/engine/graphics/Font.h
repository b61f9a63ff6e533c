#pragma once

#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/math/Shapes.h"

namespace engine {

class Image;

/// Lengths are fractions of the font size, measured from the pen on the baseline.
struct Glyph {
    /// Null for a blank.
    std::shared_ptr<const Image> image;
    Rect box;
    float advance = 0.0F;
};

/// A typeface. The content has "fonts/Regular" and "fonts/Bold".
class Font final : public DataAsset {
public:
    static void Describe(TypeBuilder<Font>& type);

    static Asset<Font> Regular();
    static Asset<Font> Bold();

    /// With an `outline`, a fraction of the font size, the glyph is that much fatter all round.
    const Glyph& GetGlyph(char32_t character, float outline = 0.0F) const;
    bool HasGlyph(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    struct Face;

private:
    void OnLoaded() override;

    /// Looked for in the content's "fonts" folder, then among the system's fonts.
    std::string file;
    std::shared_ptr<Face> face;
};

}  // namespace engine
