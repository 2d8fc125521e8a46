#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui

inline constexpr const char* kMenuScene = "01_MenuScene";

/// Changes scenes behind a loading screen, in unscaled time. There is one for the whole run, hidden between changes.
class SceneLoader : public Component {
public:
    static inline Ref<SceneLoader> instance;

    Ref<ui::CanvasGroup> sceneLoaderCanvasGroup;
    Ref<ui::Image> progressBar;
    std::string loadSceneName;

    static void describe(Schema<SceneLoader>& schema);

    /// The known loader, else one in the scene, else a new one.
    static SceneLoader& Instance();
    /// A copy of the template "SceneLoader".
    static SceneLoader& Create();

    /// Ignored while a change is under way. When the scene cannot be loaded the current one goes on.
    void LoadScene(const std::string& sceneName);

private:
    void on_create() override;

    Routine Load(std::string sceneName);
    Routine Fade(bool isFadeIn);
    void LoadSceneEnd(const std::string& scene);
    void set_changing(bool changing);
    void end_change();

    bool changing_ = false;
};

}  // namespace nw
