/*
 * Shortcuts that bring customers and PC games into play without the usual waiting, introductions
 * or cost. The customer verbs mark saved customers as having come before, and the order matters in
 * both: the mark comes before the spawn, and the pending popups are cancelled last. None of the
 * verbs waits for the saves to load, so a script must have done that first.
 */
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/people/CustomerCfgs.h"
#include "core/timers/TimerManager.h"
#include "save/GameDataManager.h"
#include "save/records/people/CustomerUserData.h"
#include "save/records/progress/PcGameUserData.h"

namespace quorin {
namespace {

const Verb kCustomer("customer ID", "Sends that customer in for a PC, as a regular whom no popup introduces.",
                     [](GameDriver&, const Arguments& arguments) {
                         const std::string& id = arguments.Word(0);
                         // The mark is set before the customer is spawned, so that he already
                         // counts as a regular when he walks in. No save is asked for here.
                         if (auto* saved = GameDataManager::CustomerUserData().GetOrNewCustomer(id))
                             saved->SetCome();
                         GameFactoryManager::CustomerFactory().SpawnCustom_ByPublicity(id);
                     });

const Verb kRegulars("regulars", "Makes every kind of customer a regular, so that no popup introduces one.",
                     [](GameDriver& game, const Arguments&) {
                         CustomerUserData& customers = GameDataManager::CustomerUserData();
                         for (const CustomerCfg& row : GameDataManager::CustomerCfgs().DesList())
                             if (auto* saved = customers.GetOrNewCustomer(row.ID))
                                 saved->SetCome();
                         customers.SaveData();
                         // A timer can be cancelled only from the frame after it was set.
                         game.Step();
                         // Marking the customers does not stop popups that were already scheduled,
                         // so every timer whose name starts with this prefix is dropped as well.
                         TimerManager::Instance().ClearTimerWithPrefix("DelayShowCusPop");
                     });

const Verb kGame("game ID", "Installs that game on the PCs, free of charge.",
                 [](GameDriver&, const Arguments& arguments) {
                     GameDataManager::PcGameUserData().BuyItem(arguments.Word(0));
                 });

} // namespace
} // namespace quorin
