/*
 * Runs comic boards of one to four panels. A turn goes through turn_to, which first lets the
 * board's own sound_turn play something and then leaves one panel active, or none. Each update
 * chooses the language variants again for all panels of the board, hidden ones too, so a change of
 * language needs no signal. The subclasses differ in their panel count, the rhythm of their speech
 * and the turns that make a sound.
 */
#include "frontend/story_boards.hpp"

#include "engine/core/schema.hpp"
#include "frontend/language_variants.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/sound_manager.hpp"
#include "ingame/zel_data_manager.hpp"

namespace nw {
namespace {

// The pauses set both the number of syllables and the length: eight here, over 1.9 seconds, and
// eight over 0.84 seconds in the quick one. The boards keep spans of these arrays, so the arrays
// must outlive them.
constexpr std::array kSlowSpeech{0.2F, 0.2F, 0.4F, 0.2F, 0.2F, 0.2F, 0.3F, 0.2F};
constexpr std::array kQuickSpeech{0.08F, 0.08F, 0.18F, 0.08F, 0.08F, 0.08F, 0.18F, 0.08F};

}  // namespace

template <int PanelCount, class Board>
void StoryBoard::describe_panels(Schema<Board>& schema) {
    schema.add(MEMBERS(Story_Close, LanguageChange));
    schema.add(MEMBERS(Story01, Story01_Eng, Story01_Kor, Story01_Jpn, Story01_Open));
    if (PanelCount >= 2) schema.add(MEMBERS(Story02, Story02_Eng, Story02_Kor, Story02_Jpn, Story02_Open));
    if (PanelCount >= 3) schema.add(MEMBERS(Story03, Story03_Eng, Story03_Kor, Story03_Jpn, Story03_Open));
    if (PanelCount >= 4) schema.add(MEMBERS(Story04, Story04_Eng, Story04_Kor, Story04_Jpn, Story04_Open));
    if (PanelCount >= 2) schema.add(MEMBERS(Talking_Story_Sound));
}

StoryBoard::Panel StoryBoard::panel_at(int index) const {
    switch (index) {
        case 0: return {Story01, Story01_Eng, Story01_Kor, Story01_Jpn};
        case 1: return {Story02, Story02_Eng, Story02_Kor, Story02_Jpn};
        case 2: return {Story03, Story03_Eng, Story03_Kor, Story03_Jpn};
        default: return {Story04, Story04_Eng, Story04_Kor, Story04_Jpn};
    }
}

void StoryBoard::on_start() {
    Story_Close();
    Story01_Open();
}

void StoryBoard::turn_to(int panel) {
    sound_turn(panel);
    // kNoPanel is -1 and equals no index, so it hides every panel.
    for (int index = 0; index < panel_count_; ++index) panel_at(index).whole->set_active(index == panel);
}

void StoryBoard::LanguageChange() {
    for (int index = 0; index < panel_count_; ++index) show_variant(panel_at(index));
}

void StoryBoard::show_variant(const Panel& panel) {
    show_language_variant(*panel.english, *panel.korean, *panel.japanese);
}

Routine StoryBoard::Talking_Story_Wait() {
    for (const float pause : pauses_) {
        // Looked up again for each syllable, since the manager may have gone during a pause. The
        // rhythm then runs on in silence.
        if (AudioManager::instance) play_effect(&AudioManager::Sfx_Talk);
        co_await seconds(pause);
    }
}

void StoryBoard_1cut::describe(Schema<StoryBoard_1cut>& schema) { describe_panels<1>(schema); }

StoryBoard_2cut::StoryBoard_2cut() : StoryBoard(2, kQuickSpeech) {}

void StoryBoard_2cut::describe(Schema<StoryBoard_2cut>& schema) { describe_panels<2>(schema); }

void StoryBoard_2cut::sound_turn(int panel) {
    if (panel == 0) Talking_Story_Sound();
}

StoryBoard_3cut::StoryBoard_3cut() : StoryBoard(3, kSlowSpeech) {}

void StoryBoard_3cut::describe(Schema<StoryBoard_3cut>& schema) {
    describe_panels<3>(schema);
    schema.add(MEMBERS(BGM_StoryBoard, Zeld_Ctrl));
}

void StoryBoard_3cut::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    // The story's music is played as an effect, and heeds the music switch as well.
    if (!music_switched_off()) AudioManager::instance->PlaySound(BGM_StoryBoard);
    // The base closes all panels and then opens the first, which makes two typewriter sounds and
    // one murmur.
    StoryBoard::on_start();
}

void StoryBoard_3cut::sound_turn(int panel) {
    play_effect(&AudioManager::Sfx_Type_Writer);
    if (panel != kNoPanel) Talking_Story_Sound();
}

// Leaves out the last pause, so a murmur here has seven syllables.
StoryBoard_4cut::StoryBoard_4cut() : StoryBoard(4, std::span(kQuickSpeech).first(kQuickSpeech.size() - 1)) {}

void StoryBoard_4cut::describe(Schema<StoryBoard_4cut>& schema) { describe_panels<4>(schema); }

void StoryBoard_4cut::sound_turn(int panel) {
    // Silent for the first panel, 0, and for closing, -1.
    if (panel > 0) Talking_Story_Sound();
}

}  // namespace nw
