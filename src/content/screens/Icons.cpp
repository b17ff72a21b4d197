/*
 * Draws the common pictures from code and keeps each one for the rest of the run. A table pairs a
 * name with a function that draws on a 100-unit sheet; `Icon` searches it and hands the function
 * to `PaintIcon`, which sets up a painter, runs the function and stores the sprite in a map.
 * Within a drawing the order of calls matters: later shapes lie over earlier ones, and ink,
 * erasing and turning stay in force for the shapes after them. The helpers ahead of the table hold
 * drawings that are longer or that several rows share.
 */
#include "content/screens/Icons.h"

#include <map>
#include <stdexcept>

#include "content/screens/IconPainter.h"

namespace game::content {
namespace {

using P = IconPainter&;

// The painter comes fresh to each drawing, so a row starts in white, unturned and not erasing,
// whatever other rows did with theirs.
struct IconRow {
    std::string_view Name;
    // A plain function pointer: a row can give a named function such as `Gear` or a lambda without
    // captures, so values like the angle of a chevron are written out in the row.
    void (*Paint)(P);
};

// The point that `Turn` leaves in place. A disc about it looks the same under any turn, which
// `Gear` and the "crosshair" row rely on when they draw one after turned shapes.
constexpr Vec2 Middle{50, 50};

// Unturned it points up, since y grows downwards and the tip has the smallest y. Its extent, 24 to
// 76 across and 37 to 63 down, is centred on the middle of the sheet, so all four directions stay
// centred too; 90 degrees makes it point right.
void Chevron(P p, float degrees) {
    p.Turn(degrees).Line({{24, 63}, {50, 37}, {76, 63}}, 14);
}

// Each bar runs right across the sheet and so makes two opposite teeth: four bars give eight. They
// reach 42 units from the middle and the disc 32, which leaves teeth 10 units long. The hole comes
// last because erasing cuts only what is already painted.
void Gear(P p) {
    for (float degrees : {0, 45, 90, 135}) p.Turn(degrees).Box({41, 8}, {59, 92}, 4);
    p.Disc(Middle, 32).Erase().Disc(Middle, 14);
}

// Four marks around the middle, one to each side. `inner` and `outer` are distances from the
// middle to the ends of the stroke, and the round ends add half of `width`: 20, 42 and 8 draw the
// top mark from y 8 to 30 and cover 4 to 34.
void Sights(P p, float inner, float outer, float width) {
    for (float degrees : {0, 90, 180, 270}) p.Turn(degrees).Line({{50, 50 - outer}, {50, 50 - inner}}, width);
}

// The grid is laid out upright and the turn sets it on its corner. The strokes end 32 units from
// the middle, so that even the turned corners, about 42 units out with their round ends, stay on
// the sheet.
void Net(P p) {
    p.Turn(45);
    for (float at : {28, 50, 72}) p.Line({{at, 18}, {at, 82}}, 6).Line({{18, at}, {82, at}}, 6);
    // Knots sit on the four outer crossings only; at 6.5 they stand out from strokes that are 3
    // units to each side.
    for (float x : {28, 72})
        for (float y : {28, 72}) p.Disc({x, y}, 6.5f);
}

// The face, 7 units smaller in radius than the disc under it, leaves that much of the rim showing.
// The sign then needs the rim's ink again, or it would vanish into the face.
void Coin(P p) {
    const Color rim{0.85f, 0.55f, 0.08f, 1};
    p.Ink(rim).Disc(Middle, 44).Ink({1, 0.8f, 0.22f, 1}).Disc(Middle, 37).Ink(rim);
    // Two arcs form the S and meet at (50, 50): the upper starts at its bottom, 180 degrees, and
    // goes clockwise over the left and the top; the lower starts at its top, 0 degrees, and goes
    // over the right and the bottom. The upper ends at 420 and not at 60, so that the end stays
    // greater than the start.
    p.Arc({50, 40}, 10, 180, 420, 7)
        .Arc({50, 60}, 10, 0, 240, 7)
        .Line({{50, 22}, {50, 29}}, 6)
        .Line({{50, 71}, {50, 78}}, 6);
}

// The whole outline goes down first in the darkest colour and lighter facets cover parts of it.
// The four triangles left bare are the dark facets, so moving a corner of a light facet reshapes
// its dark neighbours as well. The outline alone is grown, by 2 units, which leaves a dark edge
// around the gem.
void Gem(P p) {
    p.Ink({0.72f, 0.3f, 0.95f, 1}).Polygon({{28, 17}, {72, 17}, {92, 41}, {50, 88}, {8, 41}}, 2);
    p.Ink({0.85f, 0.52f, 1, 1}).Polygon({{32, 41}, {68, 41}, {50, 88}});
    p.Polygon({{28, 17}, {32, 41}, {8, 41}}).Polygon({{72, 17}, {92, 41}, {68, 41}});
    p.Ink({0.96f, 0.8f, 1, 1}).Polygon({{50, 17}, {68, 41}, {32, 41}});
}

// The frame is open to the left, where the arrows of "enter" and "exit" pass through.
void Doorway(P p) {
    p.Line({{52, 16}, {82, 16}, {82, 84}, {52, 84}}, 9);
}

// The "motorbike" and "bicycle" rows start strokes of their frames at these hubs, (22, 66) and
// (78, 66), so the numbers must change together.
void TwoWheels(P p, float radius, float width) {
    p.Ring({22, 66}, radius, width).Ring({78, 66}, radius, width);
}

// clang-format off
const IconRow Rows[] = {
    {"play", [](P p) { p.Polygon({{32, 20}, {80, 50}, {32, 80}}, 6); }},
    {"pause", [](P p) { p.Box({24, 18}, {43, 82}, 5).Box({57, 18}, {76, 82}, 5); }},
    {"close", [](P p) { p.Line({{25, 25}, {75, 75}}, 14).Line({{75, 25}, {25, 75}}, 14); }},
    {"check", [](P p) { p.Line({{18, 53}, {40, 74}, {82, 28}}, 14); }},
    {"up", [](P p) { Chevron(p, 0); }},
    {"next", [](P p) { Chevron(p, 90); }},
    {"down", [](P p) { Chevron(p, 180); }},
    {"back", [](P p) { Chevron(p, 270); }},
    {"plus", [](P p) { p.Line({{50, 20}, {50, 80}}, 16).Line({{20, 50}, {80, 50}}, 16); }},
    {"minus", [](P p) { p.Line({{20, 50}, {80, 50}}, 16); }},
    {"gear", Gear},
    {"home", [](P p) { p.Polygon({{50, 14}, {88, 48}, {12, 48}}, 3).Box({22, 44}, {78, 87}, 4).Erase().Box({42, 60}, {58, 92}, 3); }},
    {"cart", [](P p) { p.Line({{9, 18}, {21, 18}, {34, 66}, {78, 66}}, 8).Polygon({{26, 29}, {88, 29}, {80, 53}, {32, 55}}, 3)
                        .Disc({39, 82}, 8).Disc({73, 82}, 8); }},
    {"map", [](P p) { p.Polygon({{12, 26}, {33, 17}, {33, 75}, {12, 84}}, 1).Polygon({{40, 17}, {60, 25}, {60, 83}, {40, 75}}, 1)
                       .Polygon({{67, 25}, {88, 16}, {88, 74}, {67, 83}}, 1); }},
    {"pin", [](P p) { p.Disc({50, 38}, 29).Polygon({{27, 54}, {73, 54}, {50, 90}}, 2).Erase().Disc({50, 38}, 12); }},
    {"star", [](P p) { p.Star({50, 54}, 5, 42, 19, 4); }},
    {"lock", [](P p) { p.Ring({50, 36}, 18, 10).Box({20, 42}, {80, 88}, 8).Erase().Disc({50, 60}, 7).Line({{50, 62}, {50, 74}}, 6); }},
    {"trophy", [](P p) { p.Box({28, 12}, {72, 42}, 3).Disc({50, 41}, 22).Ring({24, 33}, 12, 6).Ring({76, 33}, 12, 6)
                          .Box({44, 58}, {56, 80}).Box({29, 77}, {71, 89}, 4); }},
    {"gift", [](P p) { p.Box({12, 33}, {88, 49}, 3).Box({18, 54}, {82, 89}, 4).Erase().Box({46, 30}, {54, 92})
                        .Ink(Color::White).Ring({38, 21}, 9, 6).Ring({62, 21}, 9, 6); }},
    {"clock", [](P p) { p.Ring(Middle, 36, 9).Line({{50, 29}, {50, 52}, {65, 61}}, 8); }},
    {"info", [](P p) { p.Disc(Middle, 42).Erase().Disc({50, 29}, 7).Line({{50, 47}, {50, 72}}, 12); }},
    {"warning", [](P p) { p.Polygon({{50, 16}, {87, 81}, {13, 81}}, 6).Erase().Line({{50, 36}, {50, 57}}, 10).Disc({50, 73}, 6); }},
    {"video", [](P p) { p.Box({9, 21}, {91, 79}, 13).Erase().Polygon({{42, 37}, {64, 50}, {42, 63}}, 2); }},
    {"music", [](P p) { p.Disc({27, 75}, 13).Disc({69, 67}, 13).Line({{36, 74}, {36, 24}, {78, 15}, {78, 66}}, 8).Line({{38, 32}, {76, 24}}, 10); }},
    {"speaker", [](P p) { p.Polygon({{12, 39}, {27, 39}, {47, 20}, {47, 80}, {27, 61}, {12, 61}}, 3)
                           .Arc({50, 50}, 19, 50, 130, 8).Arc({50, 50}, 36, 45, 135, 8); }},
    {"power", [](P p) { p.Arc({50, 54}, 32, 40, 320, 11).Line({{50, 14}, {50, 48}}, 11); }},
    {"list", [](P p) { for (float y : {25, 50, 75}) p.Disc({18, y}, 7).Line({{38, y}, {84, y}}, 11); }},
    {"flag", [](P p) { p.Line({{23, 13}, {23, 88}}, 8).Polygon({{25, 17}, {83, 17}, {69, 36}, {83, 55}, {25, 55}}, 2); }},
    {"person", [](P p) { p.Disc({50, 29}, 18).Ellipse({50, 85}, {34, 32}).Erase().Box({0, 88}, {100, 125}); }},
    {"shirt", [](P p) { p.Polygon({{33, 17}, {67, 17}, {91, 35}, {81, 49}, {71, 42}, {71, 85}, {29, 85}, {29, 42}, {19, 49}, {9, 35}}, 2)
                         .Erase().Disc({50, 13}, 14); }},
    {"upgrade", [](P p) { p.Line({{22, 46}, {50, 20}, {78, 46}}, 14).Line({{22, 79}, {50, 53}, {78, 79}}, 14); }},
    {"dot", [](P p) { p.Disc(Middle, 46); }},
    {"pointer", [](P p) { p.Polygon({{50, 12}, {81, 85}, {50, 67}, {19, 85}}, 3); }},

    {"heart", [](P p) { p.Disc({32, 37}, 22).Disc({68, 37}, 22).Polygon({{18, 51}, {50, 36}, {82, 51}, {50, 85}}, 2); }},
    {"bolt", [](P p) { p.Polygon({{60, 8}, {22, 56}, {46, 56}, {40, 92}, {78, 42}, {53, 42}}, 2); }},
    {"coin", Coin},
    {"gem", Gem},
    {"shield", [](P p) { p.Polygon({{50, 12}, {81, 23}, {80, 52}, {70, 72}, {50, 88}, {30, 72}, {20, 52}, {19, 23}}, 4); }},
    {"skull", [](P p) { p.Disc({50, 43}, 33).Box({31, 60}, {69, 89}, 7).Erase().Disc({36, 47}, 9).Disc({64, 47}, 9)
                         .Polygon({{50, 57}, {55, 67}, {45, 67}}).Line({{43, 79}, {43, 92}}, 4).Line({{57, 79}, {57, 92}}, 4); }},
    {"ammo", [](P p) { for (float x : {24, 50, 76}) p.Ellipse({x, 40}, {9, 25}).Box({x - 9, 40}, {x + 9, 85}, 2);
                       // Erasing waits until the loop is over: it lasts until the next `Ink`, so
                       // inside the loop it would turn the second and third rounds into holes. The
                       // two bands run across the whole sheet and cut all three at the same
                       // heights.
                       p.Erase().Box({0, 41}, {100, 45}).Box({0, 74}, {100, 77}); }},

    {"fist", [](P p) { p.Box({18, 36}, {84, 74}, 14).Box({32, 66}, {72, 90}, 4);
                       // Fingers 17 wide stand 16.5 apart, so neighbours overlap by half a unit
                       // and no gap shows. The values are written as floats because a braced list
                       // in a loop must have a single type.
                       for (float x : {26.f, 42.5f, 59.f, 75.5f}) p.Line({{x, 26}, {x, 44}}, 17);
                       p.Erase();
                       // The creases run along the seams between the fingers: 34.2 is about
                       // halfway between 26 and 42.5.
                       for (float x : {34.2f, 50.7f, 67.2f}) p.Line({{x, 14}, {x, 44}}, 3);
                       // The outline of the thumb. It starts at x 14, left of the palm's edge at
                       // 18, so that the groove opens at the side of the hand.
                       p.Line({{14, 48}, {50, 48}, {56, 55}, {50, 62}, {36, 62}}, 3.5f); }},
    {"kick", [](P p) { p.Disc({21, 23}, 10).Line({{28, 37}, {45, 55}}, 15).Line({{45, 55}, {88, 33}}, 11).Line({{44, 56}, {42, 72}, {36, 90}}, 11)
                        .Line({{30, 38}, {48, 30}, {52, 19}}, 8).Line({{27, 40}, {14, 54}}, 8); }},
    {"jump", [](P p) { p.Polygon({{50, 12}, {79, 43}, {60, 43}, {60, 64}, {40, 64}, {40, 43}, {21, 43}}, 3).Line({{24, 84}, {76, 84}}, 10); }},
    {"crouch", [](P p) { p.Disc({60, 24}, 11).Line({{52, 40}, {34, 61}}, 16).Line({{34, 63}, {60, 66}, {46, 86}, {60, 86}}, 11)
                          .Line({{52, 42}, {66, 52}, {80, 47}}, 8); }},
    {"sprint", [](P p) { p.Disc({66, 17}, 10).Line({{58, 34}, {46, 56}}, 15).Line({{46, 57}, {64, 68}, {57, 88}}, 10)
                          .Line({{45, 57}, {35, 73}, {15, 73}}, 10).Line({{58, 35}, {70, 48}, {85, 42}}, 8).Line({{56, 32}, {38, 30}, {27, 42}}, 8); }},
    {"walk", [](P p) { p.Disc({53, 15}, 10).Line({{51, 33}, {48, 56}}, 15).Line({{48, 57}, {60, 71}, {64, 89}}, 10)
                        .Line({{47, 58}, {43, 73}, {32, 88}}, 10).Line({{53, 34}, {61, 48}, {72, 53}}, 8).Line({{48, 32}, {35, 42}, {32, 55}}, 8); }},
    {"aim", [](P p) { p.Ring(Middle, 30, 8).Disc(Middle, 6); Sights(p, 20, 42, 8); }},
    {"crosshair", [](P p) { p.Ink({0, 0, 0, 0.6f}).Disc(Middle, 10); Sights(p, 27, 40, 16);
                            // White goes over the same shapes in translucent black. Strokes of 16
                            // under strokes of 8 and a disc of 10 under one of 6 both leave a dark
                            // outline 4 units wide, which keeps the sight visible on bright
                            // ground.
                            p.Ink(Color::White).Disc(Middle, 6); Sights(p, 27, 40, 8); }},
    {"rope", [](P p) { p.Turn(40).Line({{50, 10}, {50, 56}}, 9).Arc({50, 36}, 25, 265, 455, 9).Ring({50, 65}, 8, 6)
                        .Line({{50, 74}, {45, 83}, {54, 91}, {49, 100}}, 6); }},
    {"fly", [](P p) { p.Polygon({{50, 22}, {58, 46}, {50, 84}, {42, 46}}, 2);
                      // `side` mirrors the strokes about x 50: the first one ends at x 7 for -1
                      // and at x 93 for 1.
                      for (float side : {-1, 1})
                          p.Line({{50 + side * 14, 44}, {50 + side * 43, 24}}, 10).Line({{50 + side * 15, 56}, {50 + side * 38, 44}}, 9)
                           .Line({{50 + side * 13, 68}, {50 + side * 29, 62}}, 8); }},
    {"land", [](P p) { p.Polygon({{50, 66}, {79, 35}, {60, 35}, {60, 14}, {40, 14}, {40, 35}, {21, 35}}, 3).Line({{24, 84}, {76, 84}}, 10); }},
    {"dagger", [](P p) { p.Turn(45).Polygon({{50, 0}, {59, 18}, {59, 60}, {41, 60}, {41, 18}}, 1).Line({{32, 66}, {68, 66}}, 8).Line({{50, 68}, {50, 92}}, 11); }},
    {"transform", [](P p) { for (float degrees : {0, 180})
                                p.Turn(degrees).Arc(Middle, 32, 285, 400, 10).Polygon({{84, 13}, {85, 40}, {58, 37}}, 1); }},
    {"laser", [](P p) { p.Line({{14, 86}, {60, 40}}, 10).Star({66, 34}, 8, 29, 11, 1); }},
    {"flame", [](P p) { p.Disc({50, 62}, 29).Polygon({{23, 53}, {33, 27}, {42, 38}, {53, 8}, {77, 52}, {50, 70}}, 1)
                         .Erase().Disc({50, 73}, 12).Polygon({{39, 68}, {51, 47}, {61, 68}}); }},
    {"net", Net},
    {"balloon", [](P p) { p.Ellipse({50, 37}, {26, 30}).Polygon({{50, 63}, {57, 74}, {43, 74}}).Line({{50, 74}, {45, 83}, {53, 92}}, 4)
                           .Erase().Arc({50, 36}, 17, 285, 335, 5); }},
    {"bubble", [](P p) { p.Ring({43, 57}, 30, 7).Arc({43, 57}, 18, 280, 345, 6).Ring({80, 20}, 10, 5).Disc({86, 47}, 5); }},
    {"pistol", [](P p) { p.Box({12, 27}, {91, 46}, 4).Polygon({{20, 44}, {42, 44}, {34, 79}, {13, 79}}, 3).Ring({46, 48}, 11, 5).Box({81, 22}, {87, 30}, 1); }},
    {"rocket", [](P p) { p.Turn(45).Ellipse({50, 42}, {15, 40}).Polygon({{50, 44}, {75, 78}, {25, 78}}, 2).Line({{50, 87}, {50, 98}}, 9).Erase().Disc({50, 32}, 7); }},
    {"enter", [](P p) { Doorway(p); p.Line({{12, 50}, {58, 50}}, 10).Line({{43, 34}, {60, 50}, {43, 66}}, 10); }},
    {"exit", [](P p) { Doorway(p); p.Line({{16, 50}, {60, 50}}, 10).Line({{31, 34}, {14, 50}, {31, 66}}, 10); }},
    {"radio", [](P p) { p.Box({10, 34}, {90, 86}, 9).Line({{26, 34}, {72, 13}}, 6).Erase().Disc({35, 60}, 14)
                         .Line({{61, 51}, {78, 51}}, 6).Line({{61, 68}, {78, 68}}, 6); }},
    {"steering", [](P p) { p.Ring(Middle, 43, 9).Disc(Middle, 13).Line({{9, 47}, {91, 47}}, 8).Line({{50, 50}, {50, 92}}, 8); }},
    {"turn-left", [](P p) { p.Arc({50, 62}, 28, 0, 125, 12).Line({{50, 34}, {36, 34}}, 12).Polygon({{12, 34}, {37, 13}, {37, 55}}, 2); }},
    {"turn-right", [](P p) { p.Arc({50, 62}, 28, 235, 360, 12).Line({{50, 34}, {64, 34}}, 12).Polygon({{88, 34}, {63, 13}, {63, 55}}, 2); }},

    {"car", [](P p) { p.Polygon({{29, 22}, {71, 22}, {80, 46}, {20, 46}}, 4).Box({10, 44}, {90, 72}, 8).Box({16, 66}, {32, 84}, 4).Box({68, 66}, {84, 84}, 4)
                       .Erase().Polygon({{32, 27}, {68, 27}, {74, 43}, {26, 43}}).Disc({25, 58}, 6).Disc({75, 58}, 6); }},
    {"motorbike", [](P p) { TwoWheels(p, 14, 9); p.Polygon({{12, 40}, {40, 44}, {50, 35}, {66, 37}, {56, 65}, {40, 65}}, 2).Line({{78, 66}, {63, 25}, {53, 24}}, 7); }},
    {"bicycle", [](P p) { TwoWheels(p, 17, 5); p.Line({{22, 66}, {38, 41}, {68, 41}, {48, 66}, {22, 66}}, 5).Line({{48, 66}, {35, 31}}, 5)
                                                .Line({{29, 30}, {42, 30}}, 6).Line({{78, 66}, {64, 26}, {73, 24}}, 5); }},
    {"tank", [](P p) { p.Box({8, 53}, {88, 80}, 13).Box({24, 29}, {62, 49}, 8).Line({{58, 38}, {92, 33}}, 7).Erase();
                       // The row above has already switched to erasing, so these discs are holes.
                       // Their y of 66.5 is the middle of the track, which spans 53 to 80.
                       for (float x : {22, 39, 56, 74}) p.Disc({x, 66.5f}, 6); }},
    {"helicopter", [](P p) { p.Ellipse({62, 52}, {28, 18}).Line({{40, 48}, {12, 45}, {9, 35}}, 8).Line({{26, 22}, {92, 22}}, 6).Line({{59, 22}, {59, 38}}, 7)
                              .Line({{40, 81}, {84, 81}}, 6).Line({{52, 68}, {50, 80}}, 5).Line({{72, 68}, {74, 80}}, 5)
                              .Erase().Polygon({{67, 40}, {78, 43}, {84, 52}, {67, 52}}); }},
    {"mech", [](P p) { p.Box({29, 14}, {71, 52}, 9).Box({9, 22}, {25, 50}, 4).Box({75, 22}, {91, 50}, 4);
                       // Both legs start on the lower edge of the body at y 52; `side` mirrors
                       // them, with the feet ending at x 21 and 79. They must be drawn before the
                       // erasing that follows.
                       for (float side : {-1, 1}) p.Line({{50 + side * 11, 52}, {50 + side * 22, 68}, {50 + side * 15, 85}, {50 + side * 29, 85}}, 10);
                       p.Erase().Box({37, 25}, {63, 34}, 4); }},
    {"boat", [](P p) { p.Polygon({{10, 62}, {90, 62}, {76, 82}, {22, 82}}, 2).Polygon({{48, 12}, {80, 54}, {48, 54}}, 1).Polygon({{41, 26}, {41, 54}, {20, 54}}, 1); }},
    {"metro", [](P p) { p.Box({21, 10}, {79, 76}, 14).Line({{36, 76}, {26, 90}}, 7).Line({{64, 76}, {74, 90}}, 7)
                         .Erase().Box({29, 23}, {71, 47}, 4).Disc({35, 62}, 5).Disc({65, 62}, 5); }},
    {"skateboard", [](P p) { p.Turn(-20).Line({{8, 38}, {19, 47}, {81, 47}, {92, 38}}, 9).Disc({29, 64}, 9).Disc({71, 64}, 9); }},
};
// clang-format on

}  // namespace

// The name alone decides what comes back: once a sprite is stored, a later call with the same name
// gets it even if `paint` or `pixels` differ. A picture in a second size therefore needs a second
// name.
TexturePtr PaintIcon(const std::string& name, const std::function<void(IconPainter&)>& paint, int pixels) {
    static std::map<std::string, TexturePtr> painted;
    // A new name gets an empty entry here. The reference stays good while other entries are added,
    // as a `std::map` does not move its elements, so `paint` may itself ask for a picture of
    // another name.
    TexturePtr& sprite = painted[name];
    if (!sprite) {
        IconPainter painter(pixels);
        paint(painter);
        // Stored only after the drawing is done. If `paint` throws, the entry stays empty and the
        // next call tries again.
        sprite = painter.ToSprite();
    }
    return sprite;
}

// Goes through the rows in order and compares names exactly, upper and lower case included, on
// every call, even when the picture has long been painted.
TexturePtr Icon(std::string_view name) {
    for (const IconRow& row : Rows) {
        // The "common/" prefix keeps these apart from pictures that callers store through
        // `PaintIcon` directly: a caller's own "star" does not collide with "common/star". The
        // size is left at the default of 128 pixels.
        if (row.Name == name) return PaintIcon(fmt::format("common/{}", name), row.Paint);
    }
    // Reached before anything is stored, so a wrong name such as "Play" for "play" leaves no entry
    // in the map.
    throw std::invalid_argument(fmt::format("No icon named \"{}\"", name));
}

}  // namespace game::content
