/*
 * Writes the text for its key at wake, on SetKey and after each table load, so a language change
 * needs no other call.
 */
#include "framework/language/local_text.h"

#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"

namespace framework {

void LocalText::Bind(Fields& fields) {
    BIND(key, args);
}

void LocalText::SetKey(std::vector<int> reference) {
    key = std::move(reference);
    Show();
}

void LocalText::OnWake() {
    LanguageMgr::State().onLoaded.Add(this, &LocalText::Show);
    Show();
}

void LocalText::Show() {
    if (key.empty() || LanguageMgr::State().languageData.LanguageArray.empty()) return;
    // The arguments are strings, so they go into the placeholders as text.
    const std::vector<FormatArg> values(args.begin(), args.end());
    node->Get<Text>()->SetText(LanguageMgr::GetTranstionList(key, values));
}

}  // namespace framework
