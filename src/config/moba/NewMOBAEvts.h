/*
 * Gives MOBA event rows a type and a table.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct NewMOBAEvt : schema::NewMOBAEvt {};

class NewMOBAEvts : public BaseCfgs<NewMOBAEvt> {};

} // namespace quorin
