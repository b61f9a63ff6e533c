/*
 * Makes sprites from picture files, from bytes in memory, or as parts of other sprites. Files and
 * bytes end in `Show`, which takes a whole image and a `rect` covering it. A part holds its
 * `texture` instead, and `OnLoaded` shares that sprite's image. `Region` then turns `rect`, which
 * is measured within the texture, into fractions of the shared image.
 */
#include "engine/graphics/Sprite.h"

#include <pugixml.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Image.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

// Insists on exactly `count` numbers, so callers can index the result without checking its length.
std::vector<float> ReadNumbers(pugi::xml_node element, const char* attribute, std::size_t count)
{
    const auto fault = [&] {
        return FormatError(fmt::format("the picture's {} must be {} number(s)", attribute, count));
    };
    std::vector<float> numbers;
    for (const std::string& word : Split(Trim(element.attribute(attribute).value()), ' ')) {
        const auto number = ParseNumber(word);
        if (!number) {
            throw fault();
        }
        numbers.push_back(static_cast<float>(*number));
    }
    if (numbers.size() != count) {
        throw fault();
    }
    return numbers;
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.Base<DataAsset>()
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

std::unique_ptr<DataAsset> Sprite::LoadFile(const std::filesystem::path& file)
{
    auto bytes = ReadFile(file);
    if (!bytes) {
        throw FormatError("the file cannot be read");
    }
    auto sprite = std::make_unique<Sprite>();
    // The comparison is case-sensitive; any other extension goes to the image decoder, which goes
    // by the bytes.
    if (file.extension() == ".svg") {
        sprite->ReadSvg(std::move(*bytes));
    } else {
        sprite->Show(Image::Decode(*bytes));
    }
    return sprite;
}

Asset<Sprite> Sprite::Decode(std::string_view bytes)
{
    // Decoded before the sprite is created, so damaged bytes leave no empty sprite behind.
    auto image = Image::Decode(bytes);
    const Asset<Sprite> sprite = GetResources().Create<Sprite>();
    sprite->Show(std::move(image));
    return sprite;
}

Asset<Sprite> Sprite::Cut(Asset<Sprite> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit)
{
    const Asset<Sprite> sprite = GetResources().Create<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = pixelRect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Fills in `image` from the texture. An all-zero `pixelRect` is taken as unset there and
    // becomes the whole texture.
    sprite->OnLoaded();
    return sprite;
}

Rect Sprite::Region() const
{
    if (!image) {
        return {0.0F, 0.0F, 1.0F, 1.0F};
    }
    // The texture may itself be a part, so its own offset is added. With an image 256 wide and a
    // texture starting at 64, a `rect` from 32 to 64 becomes 0.25 + 0.125 = 0.375 to 0.25 + 0.25 =
    // 0.5.
    const Vec2 origin = texture ? texture->Region().Min() : Vec2();
    return Rect::FromMinMax(origin + rect.Min() / image->size, origin + rect.Max() / image->size);
}

void Sprite::OnLoaded()
{
    // Already filled by `Show`, so no texture is needed.
    if (image) {
        return;
    }
    if (!texture || !texture->image) {
        throw FormatError("a sprite needs a picture as its texture");
    }
    image = texture->image;
    // Without a `rect` the sprite shows the whole texture and takes over its border, whose margins
    // would not fit a smaller part. The pivot is not taken over.
    if (rect == Rect{}) {
        rect = Rect::FromMinMax({}, texture->PixelSize());
        border = texture->border;
    }
}

void Sprite::ReadSvg(std::string text)
{
    pugi::xml_document document;
    // `load_buffer` parses a copy, so `text` is still intact when it is handed on below.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw FormatError(fmt::format("the picture is damaged: {}", result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(ReadNumbers(root, "width", 1)[0], ReadNumbers(root, "height", 1)[0]);
    if (size.x <= 0.0F || size.y <= 0.0F) {
        throw FormatError("the picture has no size");
    }
    if (root.attribute("data-pivot")) {
        const auto point = ReadNumbers(root, "data-pivot", 2);
        // The attribute is in pixels from the upper left, while `pivot` is a fraction from the
        // lower left. In a picture of 100 by 200, the point 50 150 becomes (0.5, 0.25).
        pivot = {point[0] / size.x, 1.0F - point[1] / size.y};
    }
    if (root.attribute("data-border")) {
        const auto margins = ReadNumbers(root, "data-border", 4);
        // The attribute's order is left, top, right, bottom.
        border = {margins[0], margins[1], margins[2], margins[3]};
    }
    Show(Image::FromSvg(std::move(text), size));
}

void Sprite::Show(std::shared_ptr<const Image> whole)
{
    image = std::move(whole);
    // `rect` is in the image's nominal size, not in the pixels that it is rasterized to.
    rect = Rect::FromMinMax({}, image->size);
}

}  // namespace engine
