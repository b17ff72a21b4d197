/*
 * Holds the hero's upgrade table, which gives each stat a label, its key and six values, one a
 * level. PlayerUpgrades builds the table when it is first asked for and then hands out the same
 * one, so a change made through one pointer is seen by all who hold it.
 */
#include "content/hero/Hero.h"
#include "player/stats/StatsManager.h"

namespace game::content {
namespace {

// The first value in a row is the one he starts with. Most rows rise, but where less is better
// they fall: "Energy cost" goes from 1 to 0.5, and "Accuracy" from 1 to 0.4 because it scales the
// scatter. Keep six values in a new row, as in the others.
UpgradeList MakeTable() {
    using enum StatsList;
    UpgradeList table;
    // clang-format off
    table.m_Details = {
        {"Health",             Health,                    {200, 240, 280, 330, 400, 500}},
        {"Recovery",           HealthRegeneration,        {1, 1.5f, 2, 3, 4, 5}},
        {"Stamina",            Stamina,                   {100, 120, 145, 175, 210, 250}},
        {"Second wind",        StaminaRegeneration,       {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
        {"Top speed",          DrivingMaxSpeed,           {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f}},
        {"Acceleration",       CarAcceleration,           {1, 1.08f, 1.16f, 1.24f, 1.32f, 1.45f}},
        {"Melee damage",       MeleeWeaponDamage,         {1, 1.2f, 1.4f, 1.65f, 1.9f, 2.25f}},
        {"Melee speed",        MeleeWeaponAttackSpeed,    {1, 1.08f, 1.16f, 1.25f, 1.35f, 1.5f}},
        {"Accuracy",           ScatterBullets,            {1, 0.88f, 0.76f, 0.64f, 0.52f, 0.4f}},
        {"Energy damage",      SpecialWeaponDamage,       {1, 1.15f, 1.3f, 1.5f, 1.75f, 2}},
        {"Energy cost",        SpecialWeaponStaminaCost,  {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {"Flight speed",       SuperFlySpeedMult,         {1, 1.1f, 1.2f, 1.3f, 1.45f, 1.6f}},
        {"Flight cost",        SuperFlySprintStaminaCost, {3, 2.5f, 2, 1.5f, 1, 0.5f}},
        {"Blast damage",       ExplosionDamageMult,       {1, 1.15f, 1.3f, 1.5f, 1.75f, 2}},
        {"Blast force",        ExplosionForceMult,        {1, 1.1f, 1.2f, 1.3f, 1.45f, 1.6f}},
        {"Bullet armour",      BulletsDefence,            {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {"Energy armour",      EnergyDefence,             {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {"Blast armour",       ExplosionsDefence,         {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {"Special I",          SpecialStat1,              {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
        {"Special II",         SpecialStat2,              {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
        {"Special III",        SpecialStat3,              {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
    };
    // clang-format on
    return table;
}

}  // namespace

std::shared_ptr<UpgradeList> PlayerUpgrades() {
    // Kept per run, so that changes to the shared table do not carry over into the next one. That
    // is why emptiness is tested on each call and not left to the static's initialiser.
    static PerRun<std::shared_ptr<UpgradeList>> table;
    if (!*table) table = std::make_shared<UpgradeList>(MakeTable());
    return *table;
}

}  // namespace game::content
