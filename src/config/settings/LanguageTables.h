#pragma once

#include "config/schema/Rows.h"

namespace quorin {

struct Multi_Language_Text : schema::Multi_Language_Text {};

/// Hands OtherLanguages, ViewLanguage and GuideLanguages to the text lookup. Where two of them
/// hold one id, the earlier wins.
void LoadLanguageTables();

} // namespace quorin
