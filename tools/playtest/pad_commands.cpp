#include <memory>
#include <vector>

#include "engine/ui/button.hpp"
#include "interaction/locks/dial_pad.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

constexpr float kLongestPlayback = 30;

/// What each pad played last. A pad that was failed asks for it again when it is opened, without playing it.
using Memory = std::vector<std::pair<Ref<KeshDialPad>, List<int>>>;

/// Someone at a pad who knows only what they have seen it play.
class Dialler {
public:
    Dialler(Playtest& test, const Object& lock, Memory& memory)
        : test_(test), pad_(lock.get_in_children<KeshDialPad>()), memory_(memory) {
        if (!pad_) throw Failure(lock.path() + " has no open pad");
    }

    /// Says whether another round follows.
    bool repeat_round() {
        const bool last = pad_->roundsCount >= pad_->rounds;
        for (const int note : watch()) tap(test_, *pad_->dialButtons[note]);
        return !last;
    }

    void slip() { tap(test_, *pad_->dialButtons[(watch()[0] + 1) % pad_->dialButtons.count()]); }

private:
    bool takes_presses() const { return pad_->dialButtons[0]->get<ui::Button>()->interactable; }

    List<int> watch() {
        if (takes_presses()) return recall();
        for (int frames = test_.frames_in(kLongestPlayback); !takes_presses(); --frames) {
            if (frames == 0 || !pad_->running()) throw Failure("the attempt is over");
            test_.frame();
        }
        std::erase_if(memory_, [&](const auto& seen) { return !seen.first || seen.first == pad_; });
        memory_.emplace_back(pad_, pad_->sequence);
        return pad_->sequence;
    }

    List<int> recall() const {
        for (const auto& [pad, notes] : memory_)
            if (pad == pad_ && pad_->sequenceIndex == 0) return notes;
        throw Failure("the pad is not playing anything");
    }

    Playtest& test_;
    Ref<KeshDialPad> pad_;
    Memory& memory_;
};

}  // namespace

void add_pad_commands(Playtest& test) {
    test.add_command("dial", [&test, memory = std::make_shared<Memory>()](Words& words) {
        Dialler dialler(test, test.stage().object(words.text()), *memory);
        if (words.accept("wrong")) return dialler.slip();
        int rounds = words.empty() ? std::numeric_limits<int>::max() : words.integer();
        while (rounds > 0 && dialler.repeat_round()) --rounds;
    });
}

}  // namespace nw::playtest
