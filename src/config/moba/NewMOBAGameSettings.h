/*
 * Gives the MOBA settings row a SettingsTable, read through its Setting().
 */
#pragma once

#include "config/SettingsTable.h"
#include "config/schema/Rows.h"

namespace quorin {

struct NewMOBAGameSetting : schema::NewMOBAGameSetting {};

class NewMOBAGameSettings : public SettingsTable<NewMOBAGameSetting> {};

} // namespace quorin
