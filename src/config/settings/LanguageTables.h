#pragma once

#include "config/schema/Rows.h"

namespace quorin {

struct Multi_Language_Text : schema::Multi_Language_Text {};

/// Hands the rows of OtherLanguages, ViewLanguage and GuideLanguages to the text lookup.
void LoadLanguageTables();

} // namespace quorin
