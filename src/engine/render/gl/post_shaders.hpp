#pragma once

#include <string_view>

namespace nw::gl {

/// One triangle over the whole target, with `v_uv`. All the fragment shaders read `u_source`.
extern const std::string_view kScreenVertexShader;

extern const std::string_view kCopyShader;
extern const std::string_view kGlitchShader;
extern const std::string_view kBrightSpotsShader;
extern const std::string_view kBlurShader;
/// Takes the defines SMOOTH_EDGES, BLOOM and SCENE_RANGE.
extern const std::string_view kFilmShader;

}  // namespace nw::gl
