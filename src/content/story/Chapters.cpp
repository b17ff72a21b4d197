// The story. A freak gust has left Wren with powers; Mr Doldrum is building a machine that stops the island's wind,
// so that he can sell it back.

#include "content/catalogue/ItemIds.h"
#include "content/story/Cast.h"
#include "content/story/Script.h"
#include "content/story/Story.h"

namespace game::content {
namespace {

using namespace Cast;
using enum Armament;
using Item = QwestPickupType;

// clang-format off

void WriteNewInTown(Script& script) {
    // The one quest here without an After, so the story starts with it. The others name the quest
    // they follow by its title's text: to rename one, change each After that refers to it too.
    script.Quest("A clean bill of health", FirstJobPlace())
        .Pays({.ExperienceReward = 200, .MoneyReward = 500})
        .Say({{Odile, "A gust threw you over four blocks and a bus, and you haven't a bruise. I need the bed."},
              {Wren, "I feel light. Is light normal?"},
              {Odile, "No. Walk to the corner and back. If you stay on the ground, you're discharged."}})
        .Walk("Walk to the corner", Pavement(-12, -162))
        .Walk("Cross the street", Pavement(25, -162))
        .Say({{Wren, "Odd. Not a breath of wind. They must starch the flags."}})
        .Walk("Report back to Nurse Odile", FirstJobPlace())
        .Ending({{Odile, "Discharged. The bus company has paid you not to mention the bus."},
                 {Odile, "My sister Bex needs a driver. Don't ask her whose car it is."}});

    // Ahead of him as he walks back to the nurse, across the street from the forecourt, with a car at the kerb beside her.
    script.Quest("Borrowed wheels", Pavement(-21, -80)).After("A clean bill of health")
        .Pays({.ExperienceReward = 300, .MoneyReward = 800})
        .Say({{Bex, "You're the one who fell on the bus? Lovely. Bring me a car."},
              {Wren, "Which one is yours?"},
              {Bex, "Whichever one you bring."}})
        .Steal("Get into any car", VehicleType::Car, VehicleList::ZBird, Kerb(-25, -85))
        // Her car faces west, in a street too narrow to turn round in: the way goes round the hospital's block, with a
        // marker at each turn, so that the line between two of them keeps to one street.
        .Route("Follow the markers", {{-90, -90}, {-90, -170}, {90, -170}, {170, -170}})
        .Drive("Follow the markers", Driveway(Landmark::Garage))
        .Deliver("Leave the car at the garage", Place(Landmark::Garage), {{Bex, "Stop there and hop out. Mind my mug."}})
        .Ending({{Bex, "Most of it arrived! You're hired."}});

    // Written before the story goes on, so that the path line leads to Bex's next job rather than to this one.
    script.Quest("The meter is running", Pavement(-82, -130)).After("Borrowed wheels").Repeatable().Within(60)
        .Pays({.ExperienceReward = 100, .MoneyReward = 600})
        .Say({{Bex, "Short of cash? My cousin's taxi is free whenever he's asleep. He's always asleep."}})
        .Steal("Take the taxi", VehicleList::Taxi, Kerb(-86, -115))
        .Route("Pick up the fares", {{-90, -90}, {0, -90}, {0, 90}, {90, 90}}, 12)
        .Deliver("Drop them off and get out", Junction(90, 170)).Gains(15);

    // The story goes on from this quest, not from the taxi job beside it. Its fight names no
    // weapon, as he has just bought one; the later fights in the story name theirs.
    script.Quest("Tools of the trade", Pavement(178, -140)).After("Borrowed wheels")
        .Pays({.ExperienceReward = 400, .MoneyReward = 1000})
        .Say({{Bex, "Some lads took the fan off my roof. Then my hair dryer. They said I wasn't licensed for wind."},
              {Bex, "Here's some money. Buy a bat and go and ask about the licence."}})
        .Buy("Buy the Slugger bat in the shop", WeaponNameList::Bat, 400)
        .Walk("Pick the bat from your weapons, and find the thieves", Pavement(130, -162))
        .Fight("Ask about the licence", 3).Against(3, Role::Gangster, Melee, ThievesYard())
        .Say({{Wren, "Afternoon! I've come about a hair dryer."}})
        .Ending({{Wren, "They had a receipt. \"Doldrum Air Holdings. Every breath counts.\""},
                 {Bex, "Counts? Who's counting?"}});
}

// The story forks after Neighbourhood watch. The hamster affair leads through Kite weather to Last
// light, which no quest follows, while Crowd control carries the main line. Neither branch waits
// for the other, so no line in one should count on the other having been played.
void WriteWestSide(Script& script) {
    // Gains and the number after a route's markers occur only in quests with a Within, as they add
    // to its clock. All the markers here lie on the street z = -90, from x = 90 to the delivery at
    // -240, so the line between them keeps to the road.
    script.Quest("Melting point", Pavement(98, -130)).After("Tools of the trade").Within(50)
        .Pays({.ExperienceReward = 400, .MoneyReward = 1200})
        .Say({{Bex, "No breeze for a week and Elm Hill is roasting. That van is full of ice cream."},
              {Wren, "Is the freezer working?"},
              {Bex, "It had a fan in it. Drive fast."}})
        .Steal("Get into the van", VehicleList::Van, Kerb(94, -115))
        .Route("Race to Elm Hill", {{90, -90}, {-90, -90}, {-170, -90}}, 12)
        .Deliver("Leave the van for the children", Junction(-240, -90), {{Wren, "Who wants soup? It's raspberry!"}}).Gains(15)
        .Ending({{Bex, "Sold the lot as milkshake. We're geniuses."}});

    // Collect's faction and Against's role go in pairs, ForLevelCustom with Outlaw here and Gang
    // with Gangster for the hamsters, so change them together. The walk ends some 36 metres from
    // the foes' junction, so that he comes up to them and does not start among them.
    script.Quest("Neighbourhood watch", Pavement(-232, -130)).After("Melting point")
        .Pays({.ExperienceReward = 500, .MoneyReward = 1400, .RelationRewards = {{Faction::Police, 1}}})
        .Say({{Holloway, "Holloway, police. Someone pays the local roughs to saw off weathervanes."},
              {Holloway, "I can't take their phones without a warrant. You, I notice, are not a policeman."}})
        .Walk("Look for the roughs", Pavement(-205, -162))
        .Collect("Take their phones", 3, Item::Phone, Faction::ForLevelCustom).Against(3, Role::Outlaw, Melee, Junction(-170, -170))
        .Ending({{Holloway, "One number, forty calls, and all he does is sigh. That's Doldrum."}});

    // An item to collect needs a row in ItemLooks in QuestMarkers.cpp, since QuestItemTemplates
    // makes its template from there.
    script.Quest("The hamster affair", Place(Landmark::Park)).After("Neighbourhood watch")
        .Pays({.ExperienceReward = 600, .MoneyReward = 1500, .ItemRewardID = ItemId::Of(WeaponNameList::Glock)})
        .Say({{Tamsin, "They've emptied the petting zoo! Every hamster!"},
              {Wren, "What would anyone want with hamsters?"},
              {Tamsin, "They took the wheels too, dear. Somebody needs a great deal of power."}})
        .Walk("Follow the trail of sunflower seeds", Pavement(-130, 8))
        .Collect("Rescue the hamsters", 3, Item::Hamster, Faction::Gang).Against(4, Role::Gangster, Melee, Junction(-90, 0))
        .Walk("Bring them back to the fountain", Fountain(), RoundTheFountain)
        .Ending({{Tamsin, "Admiral! Biscuit! Other Biscuit! Take this, dear. I use it on the pigeons."}});

    // Laps(2, 4) makes the last four steps one lap, run twice; a fifth leg would make the 4 a 5.
    // The last leg ends where the quest began, so the lap closes. One lap gains 12 + 12 + 18 + 18
    // = 60, twice what the clock starts with. The reward of 5 is in gems, hence so low a figure.
    script.Quest("Kite weather", Pavement(-165, 8)).After("The hamster affair").Within(30)
        .Pays({.ExperienceReward = 500, .MoneyReward = 5, .RewardInGems = true})
        .Say({{Tamsin, "It's the kite festival and there's not a breath. But the leaves stir when you run past."},
              {Wren, "You want me to be the wind."},
              {Tamsin, "Two laps. Think gusty thoughts."}})
        .Walk("Run, and raise a breeze", Pavement(-125, 8)).Gains(12)
        .Walk("Keep running", Pavement(-98, 50)).Gains(12)
        .Walk("Past the fountain", Place(Landmark::Park)).Gains(18)
        .Walk("Back to the kites", Pavement(-165, 8)).Gains(18)
        .Laps(2, 4).Say({{Tamsin, "One's up! Oh. That's a hat. Go round again!"}})
        .Ending({{Tamsin, "The island's wind didn't die, dear. The last of it hid in you."}});

    // One clock covers both parts: about 255 metres west by bike, from x = -55 to -310, then a
    // run. Deliver stands between them because it has him stop and get off, and the leg on foot
    // gains the most, 25.
    script.Quest("Last light", Place(Landmark::Beach)).After("Kite weather").Within(45)
        .Pays({.ExperienceReward = 600, .MoneyReward = 1800})
        .Say({{Tamsin, "My lighthouse ran on a windmill, and the ferry is due. Take this battery and that motorbike."},
              {Wren, "How many jobs do you have?"},
              {Tamsin, "Fewer, if the ferry hits it."}})
        .Steal("Get on the motorbike", VehicleList::MotoCrosser, Kerb(-55, -236))
        .Route("Ride along the seafront", {{-170, -240}, {-240, -240}}, 10)
        .Deliver("Leave the bike", Junction(-310, -240)).Gains(12)
        .Walk("Run to the lighthouse", Place(Landmark::Lighthouse)).Gains(25)
        .Ending({{Wren, "It's lit. I can see the whole town... and a huge funnel on the tallest tower."}});
}

// From here to the end each quest follows the one written before it, apart from the first. A quest
// put in between must also become the After of the next one, or both would open at once.
void WriteDowntown(Script& script) {
    // Over the whole story the police relation rises by 1 + 1 + 2 = 4, here for the second time.
    script.Quest("Crowd control", Place(Landmark::PoliceStation)).After("Neighbourhood watch")
        .Pays({.ExperienceReward = 700, .MoneyReward = 2000, .RelationRewards = {{Faction::Police, 1}, {Faction::Gang, -1}}})
        .Say({{Holloway, "Doldrum's collectors are charging people for opening their windows."},
              {Holloway, "Knock one down and the rest just close ranks. Do two in a row, quickly, and they'll get the idea."}})
        .Walk("Find the collectors", Pavement(98, -30))
        .Combo("Knock them down one after another", 2).Against(5, Role::Gangster, Melee, Junction(90, 0))
        .Ending({{Holloway, "My report says they tripped. In formation."}});

    // Taking the ledgers is not enough: the quest ends only when he has walked them to the police
    // station. These are the first foes of the story with guns.
    script.Quest("Paper trail", Pavement(8, 45)).After("Crowd control")
        .Pays({.ExperienceReward = 800, .MoneyReward = 2500, .RelationRewards = {{Faction::Mafia, -1}}})
        .Say({{Holloway, "His accountants move the books at noon. They wear good suits and carry worse guns."}})
        .Walk("Head them off", Pavement(30, 82))
        .Collect("Take the ledgers", 3, Item::DocumentsFolder, Faction::Mafia).Against(3, Role::Mafioso, Gun, Junction(0, 90))
        .Walk("Take them to the police station", Place(Landmark::PoliceStation))
        .Ending({{Holloway, "\"The Stillness: stops all wind, sells it back in tins.\" He's already printed the labels."}});

    // Teleport has to stand between the two walks: it takes him from the tower's top to the pier,
    // from where the beach is the next marker. Moved up a step, it would leave him to climb the
    // tower from the pier.
    script.Quest("Top floor", Pavement(45, 8)).After("Paper trail")
        .Pays({.ExperienceReward = 900, .MoneyReward = 10, .RewardInGems = true})
        .Say({{Doldrum, "So you are my missing breeze. Do come up. The lift, alas, is for shareholders."},
              {Wren, "That's all right. I've been meaning to try the wall."}})
        .Walk("Climb the tallest tower", Place(Landmark::TowerTop))
        .Teleport(Place(Landmark::Pier))
        .Say({{Doldrum, "Eleven years the wind took my hats. Now it will take my prices."},
              {Wren, "All this is about hats?"},
              {Doldrum, "They were very good hats. You are standing on the exhaust, by the way."}})
        .Walk("Walk back along the pier", Place(Landmark::Beach))
        .Ending({{Odile, "Something just flew past the third floor, screaming. Was that you again?"}});
}

// Each quest gives the next its reason: the docker from the quay speaks of a key, the key is in
// the jeep, and the codes that go with it are on the robots' cards. A new order would break these
// lines as well as the chain of Afters.
void WriteTheStillness(Script& script) {
    // The goal may be larger than the number in Against: he has to beat six here, with a figure of
    // four.
    script.Quest("Cargo cult", Place(Landmark::Port)).After("Top floor")
        .Pays({.ExperienceReward = 1000, .MoneyReward = 3000, .RelationRewards = {{Faction::Yakuza, -1}}})
        .Say({{Bex, "A million empty tins just came in by sea, with a very unfriendly escort."},
              {Bex, "Borrow my shotgun. It's for stubborn wheel nuts, so I want it back."}})
        .Fight("Clear the quay", 6, WeaponNameList::Shotgun).Against(4, Role::Yakuza, Melee, Quay())
        .Ending({{Wren, "Quay's clear. There's a docker under all these tins, though, and he looks dented."}});

    script.Quest("Bedside manner", Pavement(302, -45)).After("Cargo cult").Within(45)
        .Pays({.ExperienceReward = 900, .MoneyReward = 2500})
        .Say({{Odile, "The ambulance is there but the driver has fainted in the heat. Bring me the docker."},
              {Odile, "In one piece, Wren. I count them."}})
        .Steal("Get into the ambulance", VehicleList::Ambulance, Kerb(306, -60))
        .Route("Rush to the hospital", {{310, -90}, {170, -90}, {90, -170}}, 14)
        .Deliver("Stop and get out", Junction(0, -170), {{Odile, "Brake. Brake! Thank you."}}).Gains(15)
        .Ending({{Odile, "He'll live. He keeps muttering about robots, and a key that the army has."}});

    // At({0, 0, 9}) puts the jeep 9 metres ahead of the yard's spot, in that spot's own frame, so
    // it moves and turns with the yard. The 180 is a compass heading, south where 0 is north, and
    // does not. The key is no item of its own: bringing the jeep to the garage stands for it.
    script.Quest("Requisition", Pavement(-205, 162)).After("Bedside manner")
        .Pays({.ExperienceReward = 1200, .MoneyReward = 3500})
        .Say({{Holloway, "The key to Doldrum's works is in a jeep's glovebox. The army has sent me a form. It takes nine weeks."},
              {Wren, "And without the form?"},
              {Holloway, "I am now going to look at that tree for a while."}})
        .Walk("Slip through the gate", Place(Landmark::MilitaryYard))
        .Steal("Take the jeep", VehicleList::Jeep, {Place(Landmark::MilitaryYard).At({0, 0, 9}), 180})
        .Route("Get away", {{-90, 170}, {90, 170}, {170, 90}, {170, -90}})
        .Deliver("Hide it in the garage", Place(Landmark::Garage), {{Bex, "I asked for a key and you brought the keyring. Out you get."}})
        .Ending({{Bex, "This opens the door. For the rest we need the codes, and the robots keep those in their heads."}});

    // The ending speaks of three cards, so it has to change with Collect's goal of 3.
    script.Quest("Spare parts", Pavement(178, 130)).After("Requisition")
        .Pays({.ExperienceReward = 1500, .MoneyReward = 4000, .ItemRewardID = ItemId::Of(WeaponNameList::Uzi)})
        .Say({{Bex, "Each robot carries a piece of the code. Ask nicely, then unscrew."}})
        .Walk("Enter the robot quarter", Pavement(205, 162))
        .Collect("Take their memory cards", 3, Item::FlashCard, Faction::Transformer).Against(3, Role::Robot, Melee, Place(Landmark::RobotQuarter))
        .Ending({{Bex, "Three cards, military cipher, and the password is... \"hat\"."}});

    // Guard and boss are two steps at one place, so Doldrum's turn comes after the eight are
    // beaten. The goal of 1 matches the one boss, and the valve comes last because its key is his.
    // The 30 are gems, and no quest follows.
    script.Quest("The Stillness", Pavement(248, 130)).After("Spare parts")
        .Pays({.ExperienceReward = 3000, .MoneyReward = 30, .RewardInGems = true, .RelationRewards = {{Faction::Police, 2}}})
        .Say({{Doldrum, "One more turn of the valve and not a leaf on this island moves without a subscription."},
              {Bex, "Wren, I've made you something out of the old roof fan. Point the loud end at them."}})
        .Fight("Break through his guard", 8, WeaponNameList::Minigun).Against(3, Role::Mafioso, Gun, Place(Landmark::RobotQuarter))
        .Collect("Take the valve key from Doldrum", 1, Item::KeyCard, Faction::BossMafia).Against(1, Role::MafiaBoss, Gun, Place(Landmark::RobotQuarter))
        .Say({{Doldrum, "Must I do everything myself? Hold my hat."}})
        .Walk("Open the valve", Pavement(275, 178))
        .Ending({{Wren, "Here it comes..."},
                 {Tamsin, "The kites are up! So is the washing! So is Other Biscuit!"},
                 {Holloway, "Doldrum is in custody. His hat was last seen heading out to sea."},
                 {Odile, "Well done, Wren. Now come down from there."}});
}

// clang-format on

}  // namespace

// The order of these calls is the order in which the quests are written, which the path line
// heeds, as noted at the taxi job.
void WriteStory(Script& script) {
    WriteNewInTown(script);
    WriteWestSide(script);
    WriteDowntown(script);
    WriteTheStillness(script);
    // The levels follow the taxi job, which no story quest waits for, so they stay off the main
    // line. The title must match it letter for letter.
    WriteLevels(script, "The meter is running");
}

}  // namespace game::content
