#pragma once

#include "config/schema/Rows.h"

namespace quorin {

struct Multi_Language_Text : schema::Multi_Language_Text {};

/// Hands the rows of OtherLanguages, ViewLanguage and GuideLanguages to the text lookup, the first
/// time that it is called. They need no other table, so a screen may ask for them before the rest.
void LoadLanguageTables();

} // namespace quorin
