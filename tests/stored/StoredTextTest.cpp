/*
 * Pins the exact texts that CorvoSerializier writes and checks that reading them back gives the
 * same values. Small model types with stored names stand for a game's data: an enum with gaps,
 * flags, a plain struct, a family of linked tasks and a graph of junctions. ExpectWrapped builds
 * the wrapped form of a value and hands it to ExpectText, which writes, reads and writes again.
 * The later tests cover shared and ring-shaped objects, values that cannot be written, broken or
 * oversized texts, and random damage to good ones. Writing reports failure by a special text,
 * while reading throws StoredValueError or gives an empty value.
 */
#include <cfloat>

#include "core/Game.h"
#include "core/stored/CorvoSerializier.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The gaps matter: Health follows None and so is 0, and numbers such as 3 and 7 have no name,
// which the failure cases rely on.
enum class Stat { None = -1, Health, Stamina = 40 };
STORED_ENUM(Stat, "Game.Character.Stats.StatsList")

enum class Sides : uint16_t { Left = 1, Right = 2, Top = 1024 };
// A value is written as the names of its bits joined by commas, so 1025 = 1 + 1024 becomes
// "Left,Top".
STORED_AS_FLAGS(Sides)

struct Progress {
    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;
    STORED_FIELDS("Achievement+SaveLoadAchievmentStruct", isDone, achiveCounter, achiveTarget)
};

// Next is a plain pointer that the destructor leaves alone, so tasks may point at each other in a
// ring. The virtual destructor also makes the type polymorphic, which dynamic_cast needs.
struct Task {
    virtual ~Task() = default;
    Task* Next = nullptr;
    Ref<SceneObject> Target;
    STORED_FIELDS("Task", Next, Target)
};

struct Reach : Task {
    Vec3 Point;
    Quat Facing;
    // The subclass's own fields come before the inherited ones in the text: Point, Facing, then
    // Next and Target.
    STORED_SUBCLASS(Task, "Reach", Point, Facing)
};

struct Idle : Task {
    STORED_SUBCLASS(Task, "Idle")
};

// Left out of Corvo::Register, so that writing it through a Task pointer has to fail.
struct Unlisted : Task {};

// The links sit in a struct inside a vector, so following the graph passes through values that are
// not pointers themselves.
struct Junction {
    struct Road {
        Junction* Link = nullptr;
        STORED_FIELDS("Road", Link)
    };
    int Number = 0;
    std::vector<Road> Roads;
    STORED_FIELDS("Junction", Number, Roads)
};

using Corvo = CorvoSerializier;

// Compares texts and not values, so it also works for NaN, which is unequal to itself, and for
// types without a comparison.
template <class T>
void ExpectText(const T& value, const std::string& text) {
    EXPECT_EQ(Corvo::JSONSerialize(value), text);
    const Boxed read = Corvo::JSONDeserialize(text);
    ASSERT_TRUE(read.As<T>()) << text;
    EXPECT_EQ(Corvo::JSONSerialize(read), text);
}

// The doubled braces are format's way to print single ones: "-3" with "System.Int64" gives
// {"$content":-3,"$type":"System.Int64"}.
template <class T>
void ExpectWrapped(const T& value, std::string_view content, std::string_view type) {
    ExpectText(value, fmt::format(R"({{"$content":{},"$type":"{}"}})", content, type));
}

TEST(StoredText, EachKindOfValueHasItsExactText) {
    ExpectText(5, R"({"$content":5,"$type":"System.Int32"})");
    ExpectWrapped(int64_t{-3}, "-3", "System.Int64");
    ExpectWrapped(true, "true", "System.Boolean");
    ExpectWrapped(std::string("abc"), R"("abc")", "System.String");
    ExpectWrapped(std::vector{1, 2}, "[1,2]", "System.Int32[]");
    ExpectWrapped(Stat::Health, R"("Health")", "Game.Character.Stats.StatsList");
    ExpectText(
        Progress{false, 2, 10},
        R"({"isDone":false,"achiveCounter":2,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    // A map with number keys becomes a list of pairs in the order of insertion, 7 before 1. With
    // string keys the entries become members of the object itself, and "$type" comes last.
    ExpectWrapped(OrderedMap<int, int>{{7, 1}, {1, 5}}, R"([{"Key":7,"Value":1},{"Key":1,"Value":5}])",
                  "System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]");
    ExpectText(
        OrderedMap<std::string, bool>{{"z", false}, {"q\"\\é", true}},
        R"({"z":false,"q\"\\é":true,"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"})");
    ExpectText(OrderedMap<std::string, bool>{},
               R"({"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"})");
    ExpectWrapped(BoxedList{"Bool", false, Boxed()},
                  R"([{"$content":"Bool","$type":"System.String"},{"$content":false,"$type":"System.Boolean"},null])",
                  "System.Object[]");
    // Ж is escaped, and the character above U+FFFF becomes a surrogate pair, yet the é in the map
    // key above stays as it is. The zero is appended separately, because a string built from a
    // literal would end at it.
    ExpectWrapped(std::string("\"\\\a\b\f\n\r\t/Ж\U0001F600") + '\0',
                  "\"\\\"\\\\\\a\\b\\f\\n\\r\\t/\\u0416\\ud83d\\ude00\\0\"", "System.String");
    EXPECT_THAT(Corvo::JSONSerialize(Sides{1025}), testing::HasSubstr(R"("Left,Top")"));
    // Asked for a definite type, the reader takes the bare content without a wrapper: 2 + 1024 =
    // 1026.
    EXPECT_EQ(Corvo::JSONDeserialize<Sides>(R"("Right,Top")"), Sides{1026});
}

TEST(StoredText, Reals) {
    // The round trip holds for the text, not for each bit: 1234.5678f comes back as 1234.568, and
    // 1e-30f comes back as zero.
    const std::pair<float, const char*> singles[] = {{1, "1.0"},
                                                     {0.1f, "0.1"},
                                                     {1234.5678f, "1234.568"},
                                                     {1e-5f, "1E-05"},
                                                     {1e-30f, "0.0"},
                                                     {FLT_MAX, "3.40282346638529E+38"},
                                                     {-Infinity, "-Infinity"},
                                                     {NAN, "NaN"}};
    for (const auto& [value, text] : singles) ExpectWrapped(value, text, "System.Single");
    // The text for DBL_MAX is rounded up to 15 digits and so lies just above the greatest double.
    // The reader must still not turn it into infinity, or the second writing would differ.
    const std::pair<double, const char*> doubles[] = {{0.5, "0.5"},
                                                      {0.8f, "0.800000011920929"},
                                                      {1e20, "1E+20"},
                                                      {1e14, "100000000000000.0"},
                                                      {DBL_MAX, "1.79769313486232E+308"}};
    for (const auto& [value, text] : doubles) ExpectWrapped(value, text, "System.Double");
}

TEST(StoredText, SharedPolymorphicObjectsStayShared) {
    // Subclasses have to be registered before they are written or read through a Task pointer.
    Corvo::Register<Reach, Idle>();
    Reach reach;
    Idle idle;
    reach.Point = {1, 2, 3};
    reach.Next = &idle;
    idle.Next = &reach;
    const std::string text = Corvo::JSONSerialize(std::vector<Task*>{&reach, &idle});
    // Numbers are given in the order of first meeting: Reach is 1, and Idle, met inside its Next,
    // is 2. The "$id" stands at the end of an object, so the reader meets the reference to 1 while
    // object 1 is still open.
    EXPECT_EQ(
        text,
        R"({"$content":[{"Point":{"x":1.0,"y":2.0,"z":3.0},"Facing":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
        R"("Next":{"Next":{"$ref":"1"},"Target":null,"$type":"Idle","$id":"2"},"Target":null,"$type":"Reach","$id":"1"},)"
        R"({"$ref":"2"}],"$type":"Task[]"})");

    // Holds the objects that are read, so it has to outlive the plain pointers in tasks.
    ObjectArena arena;
    const auto tasks = Corvo::JSONDeserialize<std::vector<Task*>>(text, arena);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(dynamic_cast<Reach&>(*tasks[0]).Point, reach.Point);
    EXPECT_EQ(tasks[0]->Next, tasks[1]);
    EXPECT_EQ(tasks[1]->Next, tasks[0]);
    EXPECT_EQ(Corvo::JSONDeserialize<Task*>(R"({"$type":"Junction"})", arena), nullptr) << "not a kind of task";

    // Both entries hold the same box, so the second is written as a reference to the first.
    const Boxed list = std::vector{1};
    const std::string twice = Corvo::JSONSerialize(BoxedList{list, list});
    EXPECT_EQ(
        twice,
        R"({"$content":[{"$content":[1],"$type":"System.Int32[]","$id":"1"},{"$ref":"1"}],"$type":"System.Object[]"})");
    EXPECT_EQ(Corvo::JSONDeserialize<BoxedList>(twice)[1].To<std::vector<int>>(), std::vector{1});
}

// Each junction nests the next one inside its Roads, at least three brackets a step, so the text
// goes some 60,000 levels deep. Plain recursion would risk the stack here.
TEST(StoredText, ARingOfTwentyThousandPointsSurvives) {
    constexpr int Count = 20'000;
    ObjectArena arena;
    std::vector<Junction*> ring;
    for (int i = 0; i < Count; ++i) ring.push_back(arena.Make<Junction>());
    // Adding Count before taking one away keeps the index from going negative: for 0 it gives
    // 19,999.
    for (int i = 0; i < Count; ++i) *ring[i] = {i, {{ring[(i + 1) % Count]}, {ring[(i + Count - 1) % Count]}}};

    const auto read = Corvo::JSONDeserialize<std::vector<Junction*>>(Corvo::JSONSerialize(ring), arena);
    ASSERT_EQ(read.size(), ring.size());
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(read[i]->Number, i);
        ASSERT_EQ(read[i]->Roads.at(0).Link, read[(i + 1) % Count]);
        ASSERT_EQ(read[i]->Roads.at(1).Link, read[(i + Count - 1) % Count]);
    }
}

TEST(StoredText, WhatCannotBeWrittenGivesTheFailureText) {
    Unlisted unlisted;
    EXPECT_EQ(Corvo::JSONSerialize(static_cast<Task*>(&unlisted)), "No---");
    // EnumName falls back to the number for a nameless value, but writing refuses it.
    EXPECT_EQ(Corvo::JSONSerialize(Stat{7}), "No---");
    // A key called "$type" would be taken for the type of the map itself.
    EXPECT_EQ(Corvo::JSONSerialize(BoxedMap{{"$type", 1}}), "No---");
}

TEST(StoredText, ReadingIsLenientAboutContentAndStrictAboutSyntax) {
    // Comments and unknown members are skipped, and a member of the wrong kind keeps its default,
    // here 0.
    const auto progress = Corvo::JSONDeserialize<Progress>(
        "/* a */ { \"achiveTarget\" : 4, // b\n \"other\":[{}], \"achiveCounter\":[] }");
    EXPECT_EQ(progress.achiveTarget, 4);
    EXPECT_EQ(progress.achiveCounter, 0);
    EXPECT_FALSE(Corvo::JSONDeserialize(R"({"$type":"Nobody.Knows"})"));
    // 2^32 does not fit 32 bits, which gives an empty box and no exception.
    EXPECT_FALSE(Corvo::JSONDeserialize(R"({"$content":4294967296,"$type":"System.Int32"})"));
    EXPECT_TRUE(Corvo::JSONDeserialize("12").As<int64_t>());
    for (const char* text :
         {"", "No---", "{", "[1,]", "[1 2]", "{\"a\"}", "1 1", "\"\\q\"", "\"\\u12", "/*", "99999999999999999999"}) {
        EXPECT_THROW(Corvo::JSONDeserialize(text), StoredValueError) << text;
    }
}

TEST(StoredText, HostileTextsAreRefused) {
    // The "$id" comes before the content, so that a reference inside it can already name the list.
    const auto boxedList = [](const std::string& content, int id) {
        return fmt::format(R"({{"$type":"System.Object[]","$id":"{}","$content":[{}]}})", id, content);
    };
    EXPECT_THROW(Corvo::JSONDeserialize(std::string(200'000, '[')), StoredValueError);
    EXPECT_THROW(Corvo::JSONDeserialize(boxedList(R"({"$ref":"0"})", 0)), StoredValueError) << "contains itself";
    // Each level holds the one below twice, once in full and once by reference. The text grows by
    // a few dozen characters a level, but level 59 would unfold to 2^59 numbers.
    std::string doubling = boxedList("1", 0);
    for (int id = 1; id < 60; ++id) doubling = boxedList(fmt::format(R"({},{{"$ref":"{}"}})", doubling, id - 1), id);
    EXPECT_THROW(Corvo::JSONDeserialize(doubling), StoredValueError);
}

/// Set UPDRAFT_MUTATIONS for a longer run under the sanitizers.
TEST(StoredText, MutatedTextsGiveAValueOrAnError) {
    Reach reach;
    Junction junction;
    reach.Next = &reach;
    junction.Roads = {{&junction}};
    const Boxed shared = OrderedMap<int, int>{{1, 2}};
    const std::string texts[] = {
        Corvo::JSONSerialize(std::vector<Task*>{&reach, &reach}), Corvo::JSONSerialize(std::vector{&junction}),
        Corvo::JSONSerialize(
            BoxedMap{{"a", BoxedList{"Ж\U0001F600\n", 1e-7f, Stat::None, Progress(), shared, shared}}})};
    constexpr std::string_view Letters = "{}[]\",:\\/*-+.eEu012$\xff";
    const char* asked = std::getenv("UPDRAFT_MUTATIONS");
    const int count = asked ? std::atoi(asked) : 10'000;
    RandomSource random;
    int readable = 0;
    for (int i = 0; i < count; ++i) {
        std::string text = random.Pick(texts);
        // A place equal to the size is still valid for substr and replace: nothing is copied, or
        // the patch is appended.
        const auto place = [&](const std::string& in) { return random.Range(0, static_cast<int>(in.size())); };
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            const std::string donor = random.Pick(texts);
            const std::string patch = random.Chance(0.6f) ? std::string(1, random.Pick(Letters))
                                                          : donor.substr(place(donor), random.Range(0, 40));
            text.replace(place(text), random.Range(0, 3), patch);
        }
        // Just StoredValueError is caught, so another exception fails the test. A text counts as
        // readable when both readings succeed.
        try {
            ObjectArena arena;
            Corvo::JSONDeserialize<Boxed>(text, arena);
            Corvo::JSONDeserialize<std::vector<Task*>>(text, arena);
            ++readable;
        } catch (const StoredValueError&) {
        }
    }
    // With the default 10,000 rounds, more than 200 texts must still be readable.
    EXPECT_GT(readable, count / 50) << "the mutations must get past the parser too";
}

TEST(EnumNames, AreKnownWithoutBeingDeclared) {
    EXPECT_EQ(EnumValues<Stat>(), (std::vector{Stat::None, Stat::Health, Stat::Stamina}));
    EXPECT_EQ(EnumName(Stat::Stamina), "Stamina");
    EXPECT_EQ(EnumName(Stat{3}), "3");
    EXPECT_EQ(ParseEnum<Sides>("Top"), Sides::Top);
    EXPECT_FALSE(ParseEnum<Stat>("health"));
}

}  // namespace
}  // namespace game
