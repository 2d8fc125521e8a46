#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

namespace ui {
class Label;
}

class ZelDataManager;
class ZelDataStartScene;

/// The screen after an escape: pays the reward as it starts, and leads back to the menu.
class ClearManager : public Component {
public:
    Ref<ui::Label> uL_coinText_UpMenu;  ///< The wallet.
    int m_coin = 0;
    Ref<ui::Label> uL_CoinText;  ///< The reward.
    int m_cointext = 0;
    Ref<Object> LoadingImage;
    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<ZelDataStartScene> Zeld_StarSceneCtrl;

    static void describe(Schema<ClearManager>& schema);

    void HomeScene();
    void Btn_ShowAchievement();

private:
    void on_create() override;
    void on_start() override;

    Routine Loading_Game_Wait();
};

/// Counts the wallet's coins into hearts on the controller's labels, for show: nothing is stored.
class GameResultCount : public Component {
public:
    static inline Held<GameResultCount> instance;

    Sound soundCouting;
    float soundCoutingVolume = 0.5F;
    float countingSpeed = 0.5F;
    bool GameFinish_Counting = false;
    bool NextCount_Score = false;

    static void describe(Schema<GameResultCount>& schema);

    void GameFinish_CountStart01();

private:
    void on_create() override { instance = this; }
    void on_start() override { GameFinish_Counting = false; }

    Routine Counting01();
};

}  // namespace nw
