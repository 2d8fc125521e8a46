#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/resources.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text/font.hpp"

namespace nw {

namespace ui {
class Image;
}

/// Named parts of one texture, as a YAML file:
///
///     texture: textures/list.png
///     sprites:
///       plate: {area: [0, 0, 32, 32], border: 4}
///
/// Both are in texels, the area from the top left.
class SpriteAtlas {
public:
    static std::shared_ptr<SpriteAtlas> load(const std::string& path);

    /// Puts that sprite on the image. Throws when there is none of that name.
    void dress(ui::Image& image, const std::string& sprite) const;

private:
    struct Sprite {
        Rect area;
        Vec4 border;
    };

    Asset<Texture> texture_;
    std::map<std::string, Sprite> sprites_;
};

/// A font of the widget set's own. A picture of glyphs would serve one size and one script, so it is a font file too.
struct BitmapFont {
    Asset<ui::Font> face;

    static std::shared_ptr<BitmapFont> load(const std::string& path);
};

}  // namespace nw
