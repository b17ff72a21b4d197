/*
 * Makes up voices from filtered waves, one clip per speaker, utterance and text. Say splits a text
 * into syllables, sets their times and pitches, and strings together the layers that Syllable
 * builds from a breath of noise and a wave sent through three mouth resonances. VoiceClips picks
 * the throat and the phrase from tables by enum value and keeps each clip for good, so the
 * pointers it returns stay valid.
 */
#include <array>
#include <map>
#include <sstream>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "core/util/EnumNames.h"

namespace game::content {

namespace {

struct Throat {
    Wave Shape;
    float Pitch;       ///< hertz
    float Smallness;   ///< scales the resonances of the mouth
    float Expression;  ///< how far the pitch follows the phrase
    Wobble Rasp;
};

// Indexed by Speaker, so the rows must keep that enum's order: Man, Woman, Brute, Robot.
constexpr std::array<Throat, 4> ThroatBySpeaker = {{
    {Wave::Saw, 122, 1, 1, {31, 0.15f}},
    {Wave::Saw, 225, 1.17f, 1, {}},
    {Wave::Saw, 88, 0.88f, 0.8f, {37, 0.55f}},
    {Wave::Square, 98, 1, 0.2f, {60, 0.9f}},
}};

struct Phrase {
    std::array<const char*, 3> Takes;  ///< syllables: a vowel or two, perhaps after an h or a t
    float SyllableLength;              ///< seconds; the last one is drawn out
    float FirstPitch, LastPitch;       ///< over the speaker's own
    float Peak;
};

// Indexed by Utterance, so the rows run in its order from Greeting to Death.
constexpr std::array<Phrase, 7> PhraseByUtterance = {{
    {{"he ou", "ha i ta", "o ta he ia"}, 0.13f, 1.2f, 0.95f, 0.4f},
    {{"ua ho", "hei", "o tau"}, 0.17f, 1.4f, 1.8f, 0.5f},
    {{"ai a ha", "ua a", "he ti ia"}, 0.2f, 2.1f, 1.6f, 0.5f},
    {{"te ta ho", "hia", "to ha"}, 0.13f, 1.15f, 1.4f, 0.55f},
    {{"hu", "ha", "he"}, 0.09f, 1.3f, 1.05f, 0.4f},
    {{"u", "au", "o"}, 0.13f, 1.6f, 1.05f, 0.5f},
    {{"au", "ao", "ua"}, 0.42f, 1.75f, 0.7f, 0.5f},
}};

/// The three lowest resonances of a mouth that says this vowel, in hertz.
std::array<float, 3> Formants(char vowel) {
    switch (vowel) {
        case 'a': return {760, 1200, 2550};
        case 'e': return {520, 1800, 2500};
        case 'i': return {310, 2200, 2950};
        case 'o': return {520, 880, 2450};
        // Covers 'u' and any letter not listed.
        default: return {360, 800, 2300};
    }
}

Layers Syllable(const Throat& throat, const std::string& letters, float start, float length, Glide pitch) {
    constexpr std::array FormantGains = {1.f, 0.8f, 0.35f};
    Layers layers;
    const bool hasConsonant = letters[0] == 'h' || letters[0] == 't';
    if (hasConsonant) {
        layers.push_back({.Shape = Wave::Noise,
                          .Start = start,
                          .Length = 0.06f,
                          .Gain = 0.2f,
                          .Attack = 0.01f,
                          .Decay = 2,
                          .BandPass = {letters[0] == 'h' ? 1400.f : 3800.f}});
        // The vowel starts halfway through the 0.06 s of noise, so the two overlap.
        start += 0.03f;
    }
    // A single vowel has the same resonances at both ends, while "tau" slides the first one from
    // 760 to 360 Hz, times Smallness.
    const auto opening = Formants(letters[hasConsonant ? 1 : 0]);
    const auto closing = Formants(letters.back());
    // The same wave goes through three narrow filters, one for each resonance, the higher ones
    // softer.
    for (size_t i = 0; i < opening.size(); ++i) {
        layers.push_back({.Shape = throat.Shape,
                          .Pitch = pitch,
                          .Start = start,
                          .Length = length,
                          .Gain = FormantGains[i],
                          .Attack = 0.025f,
                          .Decay = 0.9f,
                          .BandPass = {opening[i] * throat.Smallness, closing[i] * throat.Smallness},
                          .Resonance = 6,
                          .Vibrato = {6.5f, 0.02f * throat.Expression},
                          .Tremolo = throat.Rasp});
    }
    return layers;
}

Sound Say(const Throat& throat, const Phrase& phrase, const char* text) {
    std::vector<std::string> syllables;
    std::istringstream words(text);
    for (std::string word; words >> word;) syllables.push_back(word);
    const auto pitchAt = [&](size_t syllable) {
        // "he ou" goes through 1.2, 1.075 and 0.95, so a Man's 122 Hz starts from 146.4; a Robot's
        // Expression of 0.2 shrinks the 1.2 to 1.04. The text must be split before this is called,
        // as it divides by the number of syllables.
        const float ratio = phrase.FirstPitch + (phrase.LastPitch - phrase.FirstPitch) * syllable / syllables.size();
        return throat.Pitch * (1 + (ratio - 1) * throat.Expression);
    };

    Sound sound{.Parts = {}, .Peak = phrase.Peak, .Drive = 1.2f};
    for (size_t i = 0; i < syllables.size(); ++i) {
        const float length = phrase.SyllableLength * (i + 1 == syllables.size() ? 1.8f : 1);
        const float stress = i % 2 == 0 ? 1.06f : 0.95f;
        // Syllables start 1.15 lengths apart, which leaves a short gap. Each slides to the pitch
        // of the next place in the phrase, the last one to LastPitch, and the stress moves only
        // its starting pitch.
        sound.Parts = sound.Parts + Syllable(throat, syllables[i], i * phrase.SyllableLength * 1.15f, length,
                                             {pitchAt(i) * stress, pitchAt(i + 1)});
    }
    return sound;
}

}  // namespace

engine::AudioClips VoiceClips(Speaker speaker, Utterance utterance) {
    static std::map<std::string, engine::AudioClip> clips;
    const Phrase& phrase = PhraseByUtterance[static_cast<size_t>(utterance)];
    engine::AudioClips takes;
    for (const char* text : phrase.Takes) {
        // The key holds what the clip is made from, so a second request finds the clip instead of
        // building it again.
        const auto [clip, isNew] = clips.try_emplace(EnumName(speaker) + EnumName(utterance) + " " + text);
        if (isNew)
            clip->second = MakeClip(clip->first, Say(ThroatBySpeaker[static_cast<size_t>(speaker)], phrase, text));
        takes.push_back(&clip->second);
    }
    return takes;
}

}  // namespace game::content
