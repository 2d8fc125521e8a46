#pragma once

#include <span>

#include "engine/audio/audio_source.hpp"

namespace nw {

class ZelDataManager;

/// Shows the panels of a comic one at a time, starting with the first. Each panel has three language variants.
/// A board of N panels offers the fields and operations of the first N.
class StoryBoard : public Component {
public:
    Ref<Object> Story01, Story01_Eng, Story01_Kor, Story01_Jpn;
    Ref<Object> Story02, Story02_Eng, Story02_Kor, Story02_Jpn;
    Ref<Object> Story03, Story03_Eng, Story03_Kor, Story03_Jpn;
    Ref<Object> Story04, Story04_Eng, Story04_Kor, Story04_Jpn;

    void Story_Close() { turn_to(kNoPanel); }
    void Story01_Open() { turn_to(0); }
    void Story02_Open() { turn_to(1); }
    void Story03_Open() { turn_to(2); }
    void Story04_Open() { turn_to(3); }
    void LanguageChange();
    /// Starts a murmur of speech, beside any that is still going on.
    void Talking_Story_Sound() { start(Talking_Story_Wait()); }

protected:
    static constexpr int kNoPanel = -1;

    struct Panel {
        Ref<Object> whole, english, korean, japanese;
    };

    /// `pauses` are the seconds after each syllable of speech.
    explicit StoryBoard(int panel_count, std::span<const float> pauses = {})
        : panel_count_(panel_count), pauses_(pauses) {}

    template <int PanelCount, class Board>
    static void describe_panels(Schema<Board>& schema);

    void on_start() override;

private:
    void on_update() override { LanguageChange(); }

    /// The sounds of opening that panel, or of closing all.
    virtual void sound_turn(int /*panel*/) {}
    virtual void show_variant(const Panel& panel);

    Panel panel_at(int index) const;
    void turn_to(int panel);
    Routine Talking_Story_Wait();

    int panel_count_;
    std::span<const float> pauses_;
};

class StoryBoard_1cut : public StoryBoard {
public:
    StoryBoard_1cut() : StoryBoard(1) {}
    static void describe(Schema<StoryBoard_1cut>& schema);
};

class StoryBoard_2cut : public StoryBoard {
public:
    StoryBoard_2cut();
    static void describe(Schema<StoryBoard_2cut>& schema);

private:
    void sound_turn(int panel) override;
};

/// The board with music and a typewriter. It shows the Korean variants in every language, so they should hold labels
/// that localise themselves.
class StoryBoard_3cut : public StoryBoard {
public:
    Sound BGM_StoryBoard;
    Ref<ZelDataManager> Zeld_Ctrl;

    StoryBoard_3cut();
    static void describe(Schema<StoryBoard_3cut>& schema);

private:
    void on_start() override;
    void sound_turn(int panel) override;
    void show_variant(const Panel& panel) override { panel.korean->show(); }
};

class StoryBoard_4cut : public StoryBoard {
public:
    StoryBoard_4cut();
    static void describe(Schema<StoryBoard_4cut>& schema);

private:
    void sound_turn(int panel) override;
};

}  // namespace nw
