#pragma once

namespace nw {

/// Files for `write_asset` that stand in for the main menu and its loading screen.
inline constexpr const char* kPlainMenu = "Menu: {}";
inline constexpr const char* kPlainLoader = R"(
Canvas: {}
CanvasGroup: {}
SceneLoader: {sceneLoaderCanvasGroup: ., progressBar: Bar}
children: {Bar: {Image: {fill: Right}}}
)";

}  // namespace nw
