/*
 * Turns tunes written as text into looping clips. A Song pairs chord and melody strings with a
 * Style, which names the instruments and the patterns the band repeats. Arranger walks the chords
 * bar by bar, lays the accompaniment under each, then adds the melody, and returns one flat list
 * of timed layers for the synthesiser. Clip and RadioStations both go through ClipOf, which keeps
 * one clip per title for good, so the pointers they give out stay valid.
 */
#include <array>
#include <map>
#include <string_view>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

// Tunes are written in steps, one letter each. A digit is a step of the scale (1 is the key note, 8 its octave, and a
// to e go on above 9), "-" holds the note before it and "." is a rest; spaces only part the bars for the eye.

namespace game::content {

namespace {

using Scale = std::array<int, 7>;
constexpr Scale Major = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale Minor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale Dorian = {0, 2, 3, 5, 7, 9, 10};

/// A note's layers, with pitches as multiples of the note's and lengths as the time they ring on after it.
using Instrument = Layers;

// Instruments must set Pitch, because it is multiplied by the note's frequency and the default of
// 0 would leave the note at 0 Hz.
const Instrument Piano = {
    {.Shape = Wave::Keys, .Pitch = {1}, .Length = 0.35f, .Decay = 2.5f, .Tremolo = {4.5f, 0.15f}}};
const Instrument Mallet = {{.Pitch = {1}, .Length = 0.3f, .Gain = 1.2f, .Decay = 3.5f},
                           {.Pitch = {4}, .Length = 0.05f, .Gain = 0.2f, .Decay = 12}};
const Instrument Flute = {{.Shape = Wave::Triangle,
                           .Pitch = {1},
                           .Length = 0.08f,
                           .Attack = 0.04f,
                           .Decay = 0.6f,
                           .Vibrato = {5.2f, 0.005f}}};
const Instrument Pluck = {{.Shape = Wave::Saw,
                           .Pitch = {1},
                           .Length = 0.15f,
                           .Gain = 1.3f,
                           .Decay = 3.5f,
                           .LowPass = {3200, 450},
                           .Resonance = 1.3f}};
const Instrument Lead = {{.Shape = Wave::Square,
                          .Pitch = {1},
                          .Length = 0.05f,
                          .Gain = 0.6f,
                          .Attack = 0.01f,
                          .Decay = 0.9f,
                          .LowPass = {2600, 1500},
                          .Vibrato = {5.5f, 0.005f}}};
// Two saws 0.3% either side of the note beat against each other: at 440 Hz they run about 2.6 Hz
// apart, which gives a slow swell.
const Instrument Pad = {{.Shape = Wave::Saw,
                         .Pitch = {0.997f},
                         .Length = 0.3f,
                         .Gain = 0.45f,
                         .Attack = 0.25f,
                         .Decay = 0.4f,
                         .LowPass = {1100}},
                        {.Shape = Wave::Saw,
                         .Pitch = {1.003f},
                         .Length = 0.3f,
                         .Gain = 0.45f,
                         .Attack = 0.25f,
                         .Decay = 0.4f,
                         .LowPass = {1100}}};
const Instrument Guitar = {{.Shape = Wave::Square,
                            .Pitch = {0.5f},
                            .Length = 0.03f,
                            .Gain = 0.5f,
                            .Decay = 1.5f,
                            .LowPass = {2100, 900},
                            .Resonance = 1.4f}};
const Instrument RoundBass = {{.Shape = Wave::Keys, .Pitch = {1}, .Length = 0.04f, .Attack = 0.006f, .Decay = 1.3f}};
const Instrument SawBass = {{.Shape = Wave::Saw,
                             .Pitch = {1},
                             .Length = 0.01f,
                             .Gain = 1.2f,
                             .Decay = 1.3f,
                             .LowPass = {900, 220},
                             .Resonance = 1.6f}};

// Drums give Pitch in hertz, since Drum passes a multiplier of 1. The slide is even in pitch, so
// halfway through the kick is near 73 Hz, the square root of 135 times 40.
const Layers KickDrum = {{.Pitch = {135, 40}, .Length = 0.2f, .Decay = 4}};
const Layers SnareDrum = {{.Shape = Wave::Noise, .Length = 0.17f, .Gain = 0.9f, .BandPass = {2400}, .Resonance = 0.6f},
                          {.Pitch = {215, 160}, .Length = 0.09f, .Gain = 0.4f}};
const Layers HiHat = {{.Shape = Wave::Noise, .Length = 0.05f, .Gain = 0.2f, .HighPass = {7000}}};

/// How a band accompanies one bar, in sixteenths. The bass's digits count from the chord's root.
struct Style {
    const Instrument& Melody;
    const Instrument& Harmony;
    const Instrument& Bass;
    // One letter per sixteenth, 16 to a bar; a longer string would run into the next bar. Strum
    // and the drums ignore which digit is written, and the drums also ignore how long it is held.
    std::string_view Strum, BassLine, Kick, Snare, Hat;
    float Drums;      ///< their level
    float Swing = 0;  ///< share of a sixteenth by which every second one is late
};

// clang-format off
const Style Anthem  {Piano,  Pad,    RoundBass, "1---------------", "1-----1-5---1---", "1.....1.1.......", "....1.......1...", "1.1.1.1.1.1.1.11", 0.6f};
const Style Drift   {Mallet, Pad,    RoundBass, "1---------------", "1-----------5---", "1.........1.....", "................", "....1.......1...", 0.25f};
const Style Chase   {Pluck,  Pluck,  SawBass,   "1..1..1...1..1..", "1.11.11.1.11.18.", "1...1...1...1...", "....1.......1..1", "1111111111111111", 0.85f};
const Style Neon    {Lead,   Pad,    SawBass,   "1-------1-------", "1-8-1-8-1-8-1-8-", "1...1...1...1...", "....1.......1...", "..1...1...1...1.", 0.9f};
const Style Lounge  {Mallet, Piano,  RoundBass, "1-----1---..1-..", "1-----5-1--.3-5-", "1......1..1.....", "....1.......1...", "1.1.1.111.1.1.11", 0.55f, 0.3f};
const Style Garage  {Lead,   Guitar, SawBass,   "1-1-1-1-1--1--1-", "1-1-1-1-1-1-5-1-", "1.....1.1.1.....", "....1.......1...", "1.1.1.1.1.1.1.1.", 1};
const Style Island  {Flute,  Pluck,  RoundBass, "..1...11..1...1.", "1--1..5-1--.5-3-", "1.......1.......", "...1..1....1..1.", "1.111.111.111.11", 0.55f, 0.15f};
// clang-format on

struct Song {
    const char* Title;
    const Style& Band;
    float Tempo;  ///< beats a minute
    int Key;      ///< the note of the melody's 1
    const Scale& Mode;
    // One digit a bar. These bars set the loop's length, so Melody needs eight letters for each;
    // anything past the end would wrap onto the start.
    std::string_view Chords;  ///< each bar's root
    std::string_view Melody;  ///< eighths
};

// clang-format off
const Song GameSongs[] = {
    {"Updraft", Anthem, 104, 62, Major, "1564 1545 6415 4511",
     "5--8-9a- 9--7-5-- 6--8-9a- b--a-8-- 5--8-9a- c--9-7-9 8--6-8b- 9-----.. a-9-8-6- 8--6-4-6 5--8-ac- 9---7-5- 6-8-b-a- 9--7-9c- a--98--- ----...."},
    {"Rooftops", Drift, 76, 65, Major, "1464 1425 6415 2411",
     "5---3--- ..6-8--- a---8-6- ----.... 5---8--- ..8-6-4- 6-----4- 5-----.. 8---a--- ..8-6--- 5---3-5- 7-----.. 6---9--- 8---6--- 5---3--- ----...."},
    {"Against the Clock", Chase, 144, 64, Minor, "1167 1145 1167 4655",
     "1.51.58. 7.5.3.5. 6.36.8a. 9.7.4.7. 1.51.58. 7.8.a.8. 8.6.4.6. 5-7-9--- 8.88.a8. c.a.8.5. a.86.8a. b.9.7.9. b-8-6-8- a-8-6-8- 9.9.7.7. 5-5-7-9-"},
};

struct Broadcast {
    const char* StationName;
    Song Played;
};

// Rows of one station must stand together, because RadioStations opens a new entry whenever the
// name changes.
const Broadcast Broadcasts[] = {
    {"Neon Drive", {"Afterglow", Neon, 116, 69, Minor, "1637 1637 4617 4675",
     "5--3-1-3 6--3-1-- 3--5-75- 4---2--- 5--3-1-3 6--8-6-- 7--5-35- 7---4--- 8--6-4-6 8--6-3-- 5--8-5-3 4---2-4- 6--4-68- a--8-6-- 9--7-47- 5-----.."}},
    {"Neon Drive", {"Last Exit", Neon, 122, 66, Minor, "1476 1475 6731 6755",
     "1.3.5-8- 6--4-6-- 7.4.2-4- 3-----.. 1.3.5-8- 8--6-8-- 9.7.4-7- 5-----.. a-8-6-8- 9-7-4-7- a--7-5-7 8---5--- 6-8-a-8- b-9-7-9- 9--7-5-- 7---9---"}},
    {"Velvet Hour", {"Slow Elevator", Lounge, 84, 65, Major, "2516 2511 4362 4511",
     ".468-6-4 5--.7-9- 7-5-3--- ..356-8- 9-8-6-4- 5-7-9-7- 8---5-3- ----.... .68a-8-6 7--5-3-- .568-a-8 9---6--- a-8-6-8- 9--7-5-7 8------- ....3-5-"}},
    {"Velvet Hour", {"Rain on Fifth", Lounge, 78, 62, Dorian, "1414 3745 1414 3751",
     "5-78-5-- 6-4-..4- 3-57-53- 4---.... 7-a-9-7- 9--7-4-- 6-8-6-4- 5---.... 8-ac-a8- b-8-..6- 5-78-75- 6---4--- 5-7-a-7- 9-7-4-2- 5--4-32- 1---...."}},
    {"Breakwater Rock", {"Redline", Garage, 138, 64, Minor, "1134 1176 4411 6755",
     "5-5-7-8- --.8755- 7-7-5-3- 4---.... 5-5-7-8- --.8a-8- 9-7-4-7- 6---.... 8-8-6-8- b--8-6-- 8-5-8-a- 8---.... a-a-8-6- b-b-9-7- c---9-7- 5---7---"}},
    {"Breakwater Rock", {"Crane Operator", Garage, 128, 62, Dorian, "1171 4411 3471 5411",
     "1-3-45-- 8-7-5--- 7-4-2-4- 3-1-.... 4-6-8--- 8-6-4-6- 5--3-5-- ----.... 7-a-7-5- 8-b-8-6- 9--7-97- 8---5--- 9-9-7-5- 8-8-6-4- 5-43-1-- ----...."}},
    {"Radio Palma", {"Ferry Day", Island, 108, 67, Major, "1451 1451 4125 1451",
     "3-58-5-3 4-68---- 7-57-9-7 8---5--- 3-58-a-8 b-86---- 5-79-7-5 8-----.. 6-8-b-8- a--8-5-- 6-9-6-4- 5--7-9-- a-8-5-8- 8--6-4-6 5-7-9-7- 8-----.."}},
    {"Radio Palma", {"Mango Street", Island, 100, 65, Major, "1625 1625 4536 2511",
     "5--5-3-5 6--8---- 6--6-4-6 5--2---- 5--8-a-8 a--8-6-- 9--6-4-6 5-----.. 8-86-8-- 9-97-9-- a-a7-5-7 8---6--- 4-6-9-6- 7-5-9-7- 8--5-3-- 1---...."}},
};
// clang-format on

/// Turns a song into the layers of one looping sound.
class Arranger {
public:
    // A beat is 60 / Tempo seconds and holds four sixteenths, hence 15 / Tempo: about 0.144 s at
    // 104 beats a minute.
    explicit Arranger(const Song& arranged) : song(arranged), sixteenth(15 / arranged.Tempo) {}

    // Call it once per Arranger, as it moves the gathered layers out. Updraft's 16 bars end at
    // step 256, a loop of about 36.9 s.
    Sound Arrange() {
        constexpr int StepsPerBar = 16;
        int step = 0;
        for (const char chord : song.Chords) {
            if (chord == ' ') continue;
            Accompany(DegreeOf(chord), step);
            step += StepsPerBar;
        }
        // A letter is two sixteenths, so from step 0 the melody stays on even steps and is never
        // swung. Its notes may be held over a bar line, while the band's patterns start afresh in
        // each bar.
        ForEachNote(song.Melody, 0, 2, [&](int degree, float start, float length) {
            Play(song.Band.Melody, NoteOf(degree), start, length, 0.5f);
        });
        return {.Parts = std::move(layers), .Peak = 0.6f, .Drive = 1, .Room = 0.3f, .Loop = step * sixteenth};
    }

private:
    // '1' gives 0, '9' gives 8 and 'a' goes on with 9. Holds and rests would come out negative, so
    // ForEachNote skips them first.
    static int DegreeOf(char letter) { return letter <= '9' ? letter - '1' : letter - 'a' + 9; }
    // In key 62 Major, 'a' is degree 9: 9 % 7 picks 4 semitones and 9 / 7 adds an octave, so 62 +
    // 4 + 12 = 78.
    int NoteOf(int degree) const { return song.Key + song.Mode[degree % 7] + 12 * (degree / 7); }

    /// The same note in the octave that begins at `lowest`.
    static int Folded(int note, int lowest) { return lowest + (note - lowest + 120) % 12; }

    void ForEachNote(std::string_view pattern, int step, int stepsPerLetter, auto&& play) const {
        std::string letters(pattern);
        std::erase(letters, ' ');
        for (size_t i = 0; i < letters.size(); ++i, step += stepsPerLetter) {
            if (letters[i] == '-' || letters[i] == '.') continue;
            // The note's own letter plus the dashes after it: "1-----1-" starts with a note held
            // for 6. If the dashes reach the end, the search returns npos and the minimum stops at
            // the pattern's end.
            const size_t held = std::min(letters.find_first_not_of('-', i + 1), letters.size()) - i;
            // Odd steps start late: with a swing of 0.3, step 3 falls at 3.3. The length stays the
            // same, so such a note also ends late.
            play(DegreeOf(letters[i]), (step + step % 2 * song.Band.Swing) * sixteenth,
                 held * stepsPerLetter * sixteenth);
        }
    }

    void Accompany(int root, int step) {
        constexpr int LowestChordNote = 53;
        constexpr int LowestBassNote = 34;
        const Style& band = song.Band;
        ForEachNote(band.Strum, step, 1, [&](int, float start, float length) {
            // Taking every other step of the scale keeps the chord in the song's mode. Folding
            // packs it into the octave from 53: in key 62 Major the 1 chord is 62, 66, 69 and
            // sounds as 62, 54, 57.
            for (const int third : {0, 2, 4})
                Play(band.Harmony, Folded(NoteOf(root + third), LowestChordNote), start, length, 0.18f);
        });
        ForEachNote(band.BassLine, step, 1, [&](int degree, float start, float length) {
            // Folds the root alone and adds the interval afterwards, so an 8 really goes an octave
            // up: in key 64 the root of a 1 chord folds to 40 and its 8 plays 52.
            Play(band.Bass, Folded(NoteOf(root), LowestBassNote) + NoteOf(root + degree) - NoteOf(root), start, length,
                 0.42f);
        });
        Drum(KickDrum, band.Kick, step);
        Drum(SnareDrum, band.Snare, step);
        Drum(HiHat, band.Hat, step);
    }

    void Drum(const Layers& drum, std::string_view pattern, int step) {
        ForEachNote(pattern, step, 1, [&](int, float start, float) { Add(drum, 1, start, 0, song.Band.Drums); });
    }

    void Play(const Instrument& instrument, int note, float start, float length, float gain) {
        Add(instrument, NoteFrequency(note), start, length, gain);
    }

    void Add(const Layers& added, float pitch, float start, float length, float gain) {
        for (Layer layer : added) {
            // Scaling From is enough, because the instruments leave To at 0 and the drums that
            // slide come with a pitch of 1. An instrument must therefore keep a steady pitch.
            layer.Pitch.From *= pitch;
            layer.Start = start;
            layer.Length += length;
            layer.Gain *= gain;
            layers.push_back(layer);
        }
    }

    const Song& song;
    float sixteenth;  ///< seconds
    Layers layers;
};

const engine::AudioClip* ClipOf(const Song& song) {
    static std::map<std::string, engine::AudioClip> clips;
    // Map nodes never move, so the returned pointer stays good as clips are added. The song is
    // arranged on the first request, but its samples are rendered later, by the function that
    // MakeClip stores.
    const auto [clip, isNew] = clips.try_emplace(song.Title);
    if (isNew) clip->second = MakeClip(song.Title, Arranger(song).Arrange());
    return &clip->second;
}

}  // namespace

// The tune's number indexes GameSongs, so the two must keep the same order: TimedQuest is 2,
// "Against the Clock".
const engine::AudioClip* Clip(Tune tune) {
    return ClipOf(GameSongs[static_cast<size_t>(tune)]);
}

const std::vector<Station>& RadioStations() {
    static const std::vector<Station> stations = [] {
        std::vector<Station> list;
        for (const Broadcast& broadcast : Broadcasts) {
            if (list.empty() || list.back().Name != broadcast.StationName) list.push_back({broadcast.StationName, {}});
            list.back().Tunes.push_back(ClipOf(broadcast.Played));
        }
        return list;
    }();
    return stations;
}

}  // namespace game::content
