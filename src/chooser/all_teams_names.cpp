/*
 * Claims and releases the controller's shared instance and lists the methods that can be called by
 * name. The swipe check's delayed start depends on that list, as do the score resets and the reset
 * commands; the name handlers are not in it.
 */
#include "chooser/all_teams_names.h"

#include "core/Names.h"
#include "runtime/scene/SoleInstance.h"

rt::Ref<all_teams_names> all_teams_names::instance { "all_teams_names.instance" };

void all_teams_names::register_methods(rt::MethodTable<all_teams_names>& table)
{
    table.add(calls::ResetB1Score, &all_teams_names::ResetB1Score);
    table.add(calls::ResetB2Score, &all_teams_names::ResetB2Score);
    table.add(calls::ResetB3Score, &all_teams_names::ResetB3Score);
    table.add(calls::ResetB4Score, &all_teams_names::ResetB4Score);
    table.add(calls::ResetB5Score, &all_teams_names::ResetB5Score);
    table.add(calls::StartSwipeFun, &all_teams_names::StartSwipeFun);
    // Reset commands.
    table.add(calls::ResetScores, &all_teams_names::ResetScores);
    table.add(calls::ResetNames, &all_teams_names::ResetNames);
    table.add(calls::ResetAll, &all_teams_names::ResetAll);
    // This method is private, yet a member function may take its address, so the deferred call
    // after a full reset can still reach it by name.
    table.add(calls::SupportimerMiliReset, &all_teams_names::SupportimerMiliReset);
}

void all_teams_names::awake() { rt::claim_instance(instance, *this); }

void all_teams_names::on_destroy() { rt::release_instance(instance, *this); }
