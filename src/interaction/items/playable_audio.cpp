/*
 * Plays a random entry of `Sounds` through `SourceAudio`; a new draw for each call means that a
 * sound may repeat.
 */
#include "interaction/items/playable_audio.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "interaction/sounds.hpp"

namespace nw {

void SoundingItem::describe(Schema<SoundingItem>& schema) {
    schema.add(MEMBERS(isPlaying, AudioVolume, SourceAudio, Sounds, PlaySound));
}

void SoundingItem::PlaySound() { play_at_volume(*SourceAudio, random_of(Sounds), AudioVolume); }

}  // namespace nw
