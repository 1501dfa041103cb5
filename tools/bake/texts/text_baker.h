// Turns content/texts and the words written in rows into the thirteen language tables. See docs/texts.md.
#pragma once

#include "bake/bakery.h"
#include "bake/texts/text_sources.h"

namespace bake {

class TableTexts;

/// Reads the English files, and lets all markup say ${text(key)} and ${english(key)}.
TextSources ReadTexts(Bakery& bakery);

void BakeTexts(Bakery& bakery, TextSources texts, const TableTexts& rowTexts);

}  // namespace bake
