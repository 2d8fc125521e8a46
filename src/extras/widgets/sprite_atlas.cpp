/*
 * Reads an atlas description into a texture and a map of named areas, from which dress sets up an
 * image. BitmapFont::load wraps an ordinary font resource.
 */
#include "extras/widgets/sprite_atlas.hpp"

#include "engine/core/codec.hpp"
#include "engine/ui/image.hpp"

namespace nw {

std::shared_ptr<SpriteAtlas> SpriteAtlas::load(const std::string& path) {
    const Data data = resources().read_data(path);
    data.allow_only({"texture", "sprites"});
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture_ = read_as<Asset<Texture>>(data.at("texture"));
    for (const Data& sprite : data.at("sprites").entries()) {
        sprite.allow_only({"area", "border"});
        const Data* border = sprite.find("border");
        // A sprite without a border gets zero on all four sides.
        atlas->sprites_[sprite.key()] = {read_as<Rect>(sprite.at("area")), border ? read_as<Vec4>(*border) : Vec4(0)};
    }
    return atlas;
}

void SpriteAtlas::dress(ui::Image& image, const std::string& sprite) const {
    const auto found = sprites_.find(sprite);
    // Thrown before the image is touched, so a failed call leaves its texture, area and border as
    // they were.
    if (found == sprites_.end()) throw Fault("the atlas has no sprite '" + sprite + "'");
    const auto& [area, border] = found->second;
    image.texture = texture_;
    // Texels become fractions of the texture: an edge at 32 in a texture 128 wide lies at 0.25.
    image.uv = ui::between(area.min() / texture_->size(), area.max() / texture_->size());
    image.border = border;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& path) {
    return std::make_shared<BitmapFont>(BitmapFont{resources().load<ui::Font>(path)});
}

}  // namespace nw
