#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The six game events that sound, in the game's order (it counts them 1 to 6).
// Plain C++, so that the rules can raise them without knowing how they sound.
namespace kelmaro {

enum class SoundEvent { Rotate, Place, Drop, Zap, Level, Clear };

inline constexpr std::array<SoundEvent, 6> AllSoundEvents = {SoundEvent::Rotate, SoundEvent::Place, SoundEvent::Drop,
                                                             SoundEvent::Zap,    SoundEvent::Level, SoundEvent::Clear};

// Where the event stands in AllSoundEvents, counted from 0: the index of its
// sound buffer.
constexpr std::size_t SoundIndex(SoundEvent event) { return static_cast<std::size_t>(event); }

// The event's name, which is also the base name of its WAV file in a scheme.
constexpr std::string_view SoundName(SoundEvent event) {
    constexpr std::array<std::string_view, 6> Names = {"Rotate", "Place", "Drop", "Zap", "Level", "Clear"};
    return Names[SoundIndex(event)];
}

}  // namespace kelmaro
